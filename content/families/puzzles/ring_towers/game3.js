// The ring towers, in the hills.
import {
  canvas,
  fade,
  gateIcon,
  gradient,
  grounded,
  icon,
  lighten,
  lockedGateIcon,
  rect,
  scenery,
  titleBanner,
  tone,
} from '../../../kit/draw.js';
import { music } from '../../../kit/sound/index.js';
import { FINGER, RIGHT, WRONG, arrow, hintCard } from '../hint_card.js';

// From the smallest ring up.
const RING_COLOURS = ['red', 'orange', 'yellow', 'green', 'teal', 'blue', 'purple'];
const RING_HEIGHT = 82;

export default function (assets) {
  assets.picture('game3_gatebg.png', gateBackground());
  // The newest open gate pulses at its full size.
  assets.picture('game3_gate_open.png', gateWithRings(gateIcon('yellow', { width: 84, height: 72 })), {
    shownAt: 1.1,
  });
  assets.picture(
    'game3_gate_close.png',
    gateWithRings(lockedGateIcon({ width: 84, height: 72 })).saturate(0.15),
  );

  assets.picture('game3_gamebg.png', playBackground());
  // The game shows a tower at half its width.
  assets.picture('game3_tower.png', tower(216, 358).scale(2, 1));
  RING_COLOURS.forEach((_, i) => assets.picture(`game3_ring_${i + 1}.png`, ring(i + 1)));
  assets.picture('game3_msg_tishi.png', hint().scale(1 / 0.8));

  assets.sound('bgmusic_game3_gate.mp3', music('joy', { lead: 'marimba', style: 'bounce' }));
  assets.sound('bgmusic_game3.mp3', music('tiptoe'));
}

function ring(size, width = 108 + 56 * size) {
  const { light, main, dark } = tone(RING_COLOURS[size - 1]);
  const gloss = rect(width - 70, 18, fade('white', 0.75, 0.2), { radius: 9 });
  return rect(width, RING_HEIGHT, [light, main], {
    radius: RING_HEIGHT / 2,
    stroke: dark,
    strokeWidth: 5,
  }).with(gloss.at(width / 2, 22));
}

/** A wooden pole on a base `base` high. */
function tower(width, height, base = 14) {
  const pen = { stroke: tone('brown').dark, strokeWidth: 2 };
  const wood = gradient([lighten('brown', 0.6), tone('brown').light, 'brown'], { across: true });
  const poleHeight = Math.min(height, 290);
  return canvas(
    width,
    height,
    rect(base * 1.3, poleHeight - 4, wood, { radius: base, ...pen }).on(width / 2, height - 4),
    rect(width, base, [tone('brown').light, 'brown'], { radius: base / 2, ...pen }).on(width / 2, height),
  );
}

/** A small tower with rings of the given sizes, bottom first. */
function toy(sizes, width = 58, height = 84) {
  const rings = sizes.map((size, i) =>
    ring(size, 70 + 66 * size)
      .scale(0.19)
      .on(width / 2, height - 6 - 15 * i),
  );
  return tower(width, height, 7).with(rings);
}

function gateWithRings(front) {
  const rings = [4, 3].map((size, i) =>
    ring(size, 470 - 50 * i)
      .scale(0.22)
      .on(52, 120 - 17 * i),
  );
  return canvas(108, 120, rings, front.at(52, 54));
}

function gateBackground() {
  return scenery('mountains', { seed: 3 }).with(
    titleBanner('圆环叠塔', 'orange', { x: 416 }),
    grounded(toy([7, 6, 5, 4, 3, 2, 1], 112, 130).scale(1.7), 120, 430),
    grounded(icon('teddy-bear', 130), 700, 440),
  );
}

/** A flag marks the tower to which the rings have to go. */
function playBackground() {
  return scenery('meadow', { seed: 33, veil: 0.15 }).with(icon('triangular-flag', 60).on(699, 164));
}

function sketch(stacks, ...marks) {
  const towers = stacks.map((sizes, i) => toy(sizes).on(33 + 62 * i, 140));
  return rect(190, 150, ['#d5f0ff', '#e9f9d8'], { radius: 18 }).with(towers, marks);
}

function hint() {
  return hintCard('把圈搬到最右边', 'orange', [
    [sketch([[3, 2], [1], []], arrow([33, 48], [62, 2], [92, 42]), FINGER.at(118, 84)), '每次搬一个圈'],
    [sketch([[3], [1, 2], []], WRONG.at(95, 30)), '大圈不能压小圈'],
    [sketch([[], [], [3, 2, 1]], RIGHT.at(157, 30)), '全部搬到最右边'],
  ]);
}
