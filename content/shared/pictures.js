// The pictures that several families use.
import {
  VIEW,
  addArrowButtons,
  addResultButtons,
  ball,
  bitmapFont,
  burstFrames,
  canvas,
  circle,
  counterPlate,
  gateCounter,
  heart,
  icon,
  puffFrames,
  radial,
  rays,
  rect,
  resultPicture,
  roundButton,
  shade,
  sparkleFrames,
} from '../kit/draw.js';

// [symbol, colour]. Variants differ in colour, to suit their backgrounds.
const ROUND_BUTTONS = {
  btn_exit: ['close', 'red'],
  btn_fallback: ['back', 'red'],
  btn_fallback2: ['back', 'orange'],
  btn_fallback3: ['back', 'pink'],
  btn_fallback4: ['back', 'purple'],
  btn_fallback5: ['back', 'teal'],
  btn_sound_open: ['speaker', 'blue'],
  btn_sound_close: ['mute', 'grey'],
  gamestudy_btn_back: ['back', 'red'],
  gamestudy_btn_play: ['play', 'green'],
  gamestudy_btn_pause: ['pause', 'orange'],
};

// The * stands for "prev" and for "next".
const PAGING_BUTTONS = {
  'btn_*': 'blue',
  'btn_*2': 'purple',
  'tumblekin_btn_*': 'orange',
  'tumblekin_btn_*2': 'pink',
  'tumblekin_btn_*4': 'teal',
  'gamestudy_btn_*': 'blue',
};

export default function (assets) {
  addButtons(assets);
  addPageDots(assets);
  addPlayFrame(assets);
  addResults(assets);
  assets.frames('bigboom_', burstFrames(220));
  assets.frames('fog_', puffFrames(96));
  assets.frames('o', magicPuff(140));
  assets.frames('star_ani', sparkleFrames(52));
  assets.picture('sunshine.png', rays(480));
  assets.picture('point_black.png', circle(32, 'black'));
  bitmapFont(assets, 'num.fnt', { size: 46, outline: 'ink' });
}

function addButtons(assets) {
  for (const [name, look] of Object.entries(ROUND_BUTTONS))
    assets.picture(`${name}.png`, roundButton(...look));
  for (const [name, colour] of Object.entries(PAGING_BUTTONS)) {
    addArrowButtons(assets, `${name}.png`, ['prev', 'next'], colour);
  }
}

function addPageDots(assets) {
  const current = (colour) => circle(44, 'white').with(ball(36, colour));
  assets.picture('ball.png', canvas(44, 44, circle(30, 'white', { stroke: 'grey', strokeWidth: 3 })));
  assets.picture('ball_selected.png', current('orange'));
  assets.picture('ball_selected2.png', current('red'));
  assets.picture('ball_selected3.png', current('purple'));
}

function addPlayFrame(assets) {
  assets.picture('game_gate.png', gateCounter(170, 58));
  assets.picture('game_time.png', counterPlate(icon('alarm-clock'), 170, 58));
  assets.picture('game_target.png', counterPlate(icon('bullseye'), 216, 58));
  assets.picture('game_life.png', counterPlate(heart(38), 170, 58));
  // Blue glass: fish show through it, and unlike white glass it does not turn grey over a night sky. The
  // puzzles place it 8 pixels left of the middle.
  const glass = rect(768, 78, ['#6fd6ff', '#2f9bff'], { radius: 36, opacity: 0.6 });
  const rim = rect(768, 78, null, { radius: 36, stroke: 'white', strokeWidth: 4 });
  assets.picture('game_top.png', canvas(784, 78, glass.with(rim).from(16, 0)));

  // The bar is placed two pixels above the middle of its track's picture.
  const track = rect(480, 32, ['navy', '#46589f'], { radius: 16, stroke: 'white' });
  const gloss = rect(452, 6, 'white', { radius: 3, opacity: 0.55 });
  assets.picture(
    'progessbg.png',
    canvas(480, 36, rect(480, 34, 'navy', { radius: 17, opacity: 0.2 }).from(0, 2), track.from(0, 0)),
  );
  assets.picture('progess.png', rect(468, 20, ['#c6f56e', 'green'], { radius: 10 }).with(gloss.at(234, 6)));
}

function addResults(assets) {
  const dusk = radial(
    [0.45, 0.75].map((opacity) => ({ colour: '#141a3c', opacity })),
    { radius: 0.7 },
  );
  for (const outcome of ['success', 'finish', 'fail'])
    assets.picture(`resultbg_${outcome}.png`, resultPicture(outcome));
  addResultButtons(assets, '', 80);
  assets.picture('resultbg.png', shade(0.55));
  assets.picture('resultbg_2.png', rect(VIEW.width, VIEW.height, dusk));
}

function magicPuff(size) {
  const glints = sparkleFrames(size * 0.8);
  return puffFrames(size, { colour: '#ffd98a' }).map((puff, i) => puff.with(glints[i]));
}
