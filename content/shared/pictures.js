// The pictures that several families use.
import {
  VIEW,
  ball,
  banner,
  bitmapFont,
  burstFrames,
  canvas,
  circle,
  confetti,
  heart,
  icon,
  lettering,
  panel,
  puffFrames,
  radial,
  rays,
  rect,
  roundButton,
  shade,
  sparkleFrames,
  star,
} from '../kit/draw.js';

const RESULT_BUTTON_SIZE = 80;

// [symbol, colour, size]. Variants differ in colour, to suit their backgrounds.
const ROUND_BUTTONS = {
  btn_exit: ['close', 'red'],
  btn_fallback: ['back', 'red'],
  btn_fallback2: ['back', 'orange'],
  btn_fallback3: ['back', 'pink'],
  btn_fallback4: ['back', 'purple'],
  btn_fallback5: ['back', 'teal'],
  btn_main: ['menu', 'blue', RESULT_BUTTON_SIZE],
  btn_retry: ['retry', 'orange', RESULT_BUTTON_SIZE],
  btn_start: ['skip', 'green', RESULT_BUTTON_SIZE],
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
    for (const way of ['prev', 'next'])
      assets.picture(`${name.replace('*', way)}.png`, roundButton(way, colour));
  }
}

function addPageDots(assets) {
  const current = (colour) => circle(44, 'white').with(ball(36, colour));
  assets.picture('ball.png', canvas(44, 44, circle(30, 'white', { stroke: 'grey', strokeWidth: 3 })));
  assets.picture('ball_selected.png', current('orange'));
  assets.picture('ball_selected2.png', current('red'));
  assets.picture('ball_selected3.png', current('purple'));
}

/** A dark plate with its emblem on the left; the game writes a white number right of the centre. */
function badge(emblem, width = 170) {
  const face = rect(width, 58, ['#46589f', 'navy'], { radius: 29, stroke: 'white', strokeWidth: 4 });
  return face.with(emblem.fit(38).at(33, 29));
}

function addPlayFrame(assets) {
  assets.picture('game_gate.png', badge(icon('triangular-flag').tint('yellow', 0.25)));
  assets.picture('game_time.png', badge(icon('alarm-clock')));
  assets.picture('game_target.png', badge(icon('bullseye'), 216));
  assets.picture('game_life.png', badge(heart(38)));
  // Blue glass: fish show through it, and unlike white glass it does not turn grey over a night sky. The
  // puzzles place it 8 pixels left of the middle.
  const glass = rect(768, 82, ['#6fd6ff', '#2f9bff'], { radius: 36, opacity: 0.6 });
  const rim = rect(768, 82, null, { radius: 36, stroke: 'white', strokeWidth: 4 });
  assets.picture('game_top.png', canvas(784, 82, glass.with(rim).from(16, 0)));

  // The bar is placed two pixels above the middle of its track's picture.
  const track = rect(480, 32, ['navy', '#46589f'], { radius: 16, stroke: 'white' });
  const gloss = rect(452, 6, 'white', { radius: 3, opacity: 0.55 });
  assets.picture(
    'progessbg.png',
    canvas(480, 36, rect(480, 34, 'navy', { radius: 17, opacity: 0.2 }).from(0, 2), track.from(0, 0)),
  );
  assets.picture('progess.png', rect(468, 20, ['#c6f56e', 'green'], { radius: 10 }).with(gloss.at(234, 6)));
}

/** Shown at about 0.6. The game lays its buttons over the empty part just below the picture's centre. */
function resultPanel({ heading, remark, colour, crest, festive = true }) {
  return canvas(
    740,
    660,
    festive && [
      rays(400).at(370, 200),
      confetti(740, 200, { count: 30, size: 20, seed: heading }).from(0, 0),
    ],
    panel(700, 380, colour, { radius: 60, border: 14 }).from(20, 180),
    crest,
    banner(heading, colour, { width: 540, height: 130 }).at(370, 205),
    lettering(remark, { size: 42 }).at(370, 300),
  );
}

/** `outcome` is success, finish or fail. */
export function resultPicture(outcome) {
  const sideStars = (size, spread) =>
    [-1, 1].map((side) =>
      star(size)
        .rotate(side * 16)
        .at(370 + side * spread, 96),
    );
  const results = {
    success: {
      heading: '过关啦！',
      remark: '你真棒，继续加油！',
      colour: 'red',
      crest: [sideStars(104, 130), star(140).at(370, 72)],
    },
    finish: {
      heading: '全部通关！',
      remark: '你是聪明的小冠军！',
      colour: 'purple',
      crest: [sideStars(84, 134), icon('trophy', 146).at(370, 75)],
    },
    fail: {
      heading: '差一点点',
      remark: '没关系，再试一次吧！',
      colour: 'blue',
      crest: icon('bear', 160).at(370, 82),
      festive: false,
    },
  };
  return resultPanel(results[outcome]);
}

function addResults(assets) {
  const dusk = radial(
    [0.45, 0.75].map((opacity) => ({ colour: '#141a3c', opacity })),
    { radius: 0.7 },
  );
  for (const outcome of ['success', 'finish', 'fail'])
    assets.picture(`resultbg_${outcome}.png`, resultPicture(outcome));
  assets.picture('resultbg.png', shade(0.55));
  assets.picture('resultbg_2.png', rect(VIEW.width, VIEW.height, dusk));
}

function magicPuff(size) {
  const glints = sparkleFrames(size * 0.8);
  return puffFrames(size, { colour: '#ffd98a' }).map((puff, i) => puff.with(glints[i]));
}
