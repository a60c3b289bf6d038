// Pictures of how a touch plays, beside the words, for a child who cannot read yet.
import { canvas, circle, line, pointingFinger, polar, polygon } from '../../kit/draw.js';

/** Rings where a fingertip presses on the glass; `held` draws them fuller. */
function touchRings(x, y, { held = false } = {}) {
  const ring = (diameter, opacity) =>
    circle(diameter, null, { stroke: '#ff8a3d', strokeWidth: 4, opacity }).at(x, y);
  return [held && circle(30, '#ffd7b8', { opacity: 0.8 }).at(x, y), ring(34, 0.9), ring(54, 0.5)];
}

/** A finger whose tip touches (x, y). */
function fingerAt(x, y, size) {
  return pointingFinger(size).from(x - size * 0.36, y - size * 0.06);
}

function arrowHead([x, y], degrees, colour) {
  const corners = [0, 130, 230].map((turn) => polar(x, y, 10, degrees + turn));
  return polygon(corners, colour, { stroke: colour, strokeWidth: 2 });
}

/** 180 by 110: the finger is held on the glass, and the hero, drawn facing left, swims along a dotted trail to it. */
export function holdToSteer(hero) {
  return canvas(
    180,
    110,
    line('M62 66Q92 18 128 34', 'white', 7, { dash: [1, 11], opacity: 0.9 }),
    line('M62 66Q92 18 128 34', '#2e86de', 4, { dash: [1, 11] }),
    touchRings(140, 36, { held: true }),
    hero.flip().fit(66, 52).at(34, 76),
    fingerAt(140, 36, 62),
  );
}

/** 200 by 130: one tap, and the hero leaps up along the arc over what lies in its way. */
export function tapToJump(hero, obstacle) {
  return canvas(
    200,
    130,
    line('M44 118Q90 -10 150 100', '#ff8a3d', 4, { dash: [8, 8] }),
    arrowHead([150, 100], 150, '#ff8a3d'),
    obstacle.fit(38).on(100, 126),
    hero.fit(64).at(62, 58),
    touchRings(168, 40),
    fingerAt(168, 40, 56),
  );
}
