// Archery at numbered balloons, on a meadow.
import {
  BRIGHT,
  balloon,
  bunting,
  canvas,
  column,
  cycle,
  haze,
  hintStrip,
  icon,
  lettering,
  range,
  roundButton,
  scenery,
  titleBanner,
} from '../../../kit/draw.js';
import { effect, mandarin, music } from '../../../kit/sound/index.js';
import { arrow, body, bow, leftArm, rightArm } from './archer.js';

const PENALTY_COLOUR = '#3a3550';
const BALLOON = { width: 120, string: 0.14 };

/** Its white rim sets it off from the sky and the grass. */
const target = (colour, content) => balloon(colour, content, BALLOON).outline(5);

const points = (text, colour) => lettering(text, { size: 76, outline: colour });

/** The game squeezes it to 0.8 by 0.5, which makes it round again. */
const aimButton = (way) => roundButton(way, 'orange', 76).scale(1 / 0.8, 1 / 0.5);

export default function (assets) {
  addGrid(assets);
  addArcher(assets);
  addBalloons(assets);
}

/** The game writes a white number at the picture's centre, so that is the middle of the balloon's round part. */
function gateBalloon(colour, content) {
  return canvas(128, 228, balloon(colour, content, { width: 128, string: 0.2 }).on(64, 228));
}

function addGrid(assets) {
  const sky = scenery('meadow', { seed: 3020, horizon: 0.78 });
  assets.picture(
    'game302_gatebg.png',
    sky.with(titleBanner('气球神射手', 'pink'), hintStrip('射中气球得分，别射黑气球', 416)),
  );
  assets.picture('game302_gate_open.png', gateBalloon('red'));
  assets.picture('game302_gate_close.png', gateBalloon('grey', icon('locked', 52)));
  assets.sound('bgmusic_game302_gate.mp3', music('balloons', { lead: 'whistle', style: 'bounce' }));
}

function addArcher(assets) {
  const field = scenery('meadow', { seed: 302, horizon: 0.66 }).with(
    bunting(640).from(170, -4),
    haze(110, 24, 'navy', 0.35).at(202, 390),
    lettering('点一点屏幕，射箭！', { size: 24, outline: 'blue' }).at(330, 96),
  );
  assets.picture('game302_gamebg.png', field);
  assets.picture('game302_boy.png', body());
  assets.picture('game302_armleft.png', leftArm());
  assets.picture('game302_armright1.png', rightArm());
  assets.picture('game302_bow.png', bow());
  assets.picture('game302_arrow.png', arrow());
  assets.picture('game302_up.png', aimButton('up'));
  assets.picture('game302_down.png', aimButton('down'));
}

function addBalloons(assets) {
  for (const n of range(1, 9)) {
    const colour = cycle(BRIGHT, n - 1);
    assets.picture(`game302_${n}.png`, target(colour, lettering(n, { size: 90, outline: colour })));
    assets.picture(`game302_add_point${n}.png`, points(`+${n}`, colour));
    assets.sound(`game302_${n}.mp3`, mandarin(String(n)));
  }
  const warning = column([icon('bomb', 40).outline(2), lettering('-10', { size: 40, outline: 'red' })], {
    gap: 0,
  });
  assets.picture('game302_10.png', target(PENALTY_COLOUR, warning));
  assets.picture('game302_remove_point.png', points('-10', PENALTY_COLOUR));
  assets.sound('game302_add_point.mp3', effect('burst', { pitch: 3 }));
}
