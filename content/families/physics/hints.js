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

/** 240 by 120: one tap, and the hero leaps up along the arc over what lies in its way. */
export function tapToJump(hero, obstacle) {
  return canvas(
    240,
    120,
    line('M40 100Q92 -14 150 104', '#ff8a3d', 4, { dash: [8, 8] }),
    arrowHead([150, 104], 150, '#ff8a3d'),
    obstacle.fit(40).on(96, 118),
    hero.fit(72).at(40, 78),
    touchRings(206, 40),
    fingerAt(206, 40, 62),
  );
}

/** 70 by 90: a finger tapping the glass, its tip at (26, 24). */
export function tapping() {
  return canvas(70, 90, touchRings(26, 24), fingerAt(26, 24, 56));
}
