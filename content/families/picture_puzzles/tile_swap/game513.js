// Fifteen wide pictures to remember and restore by swapping tiles.
import {
  canvas,
  column,
  darkGateIcon,
  icon,
  labelled,
  lettering,
  lockedGateIcon,
  panel,
  plate,
  rect,
  row,
  scenery,
  star,
  symbol,
  textButton,
  titleBanner,
} from '../../../kit/draw.js';
import { music } from '../../../kit/sound/index.js';
import { compose } from '../pictures/compose.js';
import { TILE_PICTURES } from '../pictures/stories.js';

// The game shows the board at 0.83 and its frame at 0.85, both about a point 192 pixels above the bottom of the
// view; so framed, the board keeps a margin of 9 pixels below it. Its cells are square.
const BOARD = { width: 624, height: 416 };
const FRAME = { width: 633, height: 430 };
const RESULT_BUTTON = { width: 320, height: 124 };
const GATE = { width: 138 };

export default function (assets) {
  TILE_PICTURES.forEach((story, i) => {
    assets.picture(
      `game513_${i + 1}.jpg`,
      compose(story, { ...BOARD, seed: `tiles ${i}`, cuts: [{ columns: 6, rows: 4 }], file: '.jpg' }),
    );
  });
  addGateGrid(assets);
  addPlay(assets);

  addVerdicts(assets);
  assets.picture(
    'game513_game_result_back.png',
    textButton('返回', 'blue', { ...RESULT_BUTTON, sign: 'menu' }),
  );
  assets.picture(
    'game513_game_result_refresh.png',
    textButton('再玩', 'orange', { ...RESULT_BUTTON, sign: 'retry' }),
  );
  assets.picture(
    'game513_game_result_next.png',
    textButton('下一关', 'green', { ...RESULT_BUTTON, sign: 'skip' }),
  );

  assets.sound(
    'bgmusic_game513_gate.mp3',
    music('meadow', { lead: 'vibraphone', style: 'stroll', tempo: 104 }),
  );
  assets.sound('bgmusic_game513.mp3', music('snowfall'));
}

/** Whether the picture was put right in time, said over the title at the end. */
function addVerdicts(assets) {
  const verdict = (emblem, text, colour) =>
    labelled(row([emblem, lettering(text, { size: 46, outline: colour })], { gap: 12 }), 440, 92, colour, {
      radius: 46,
    });
  assets.picture('game513_game_result_won.png', verdict(star(62), '拼好啦，你真棒！', 'green'));
  assets.picture(
    'game513_game_result_lost.png',
    verdict(icon('alarm-clock', 58), '时间到啦，再试一次！', 'blue'),
  );
}

function addGateGrid(assets) {
  assets.picture(
    'game513_gatebg.png',
    scenery('sunset', { seed: 513 }).with(titleBanner('记忆换图', 'pink')),
  );
  assets.picture('game513_gate_open.png', darkGateIcon('purple', GATE));
  assets.picture('game513_gate_close.png', lockedGateIcon(GATE));
}

function addPlay(assets) {
  const sky = scenery('sky', { seed: 513, time: 'sunset', veil: 0.15 });
  assets.picture('game513_gamebg.png', sky.with(titleBanner('记忆换图', 'pink', { x: 480 })));
  assets.picture('game513_picbg.png', rect(BOARD.width, BOARD.height, ['#fff4da', '#f3dcae']));
  assets.picture(
    'game513_picbgback.png',
    rect(FRAME.width, FRAME.height, 'purple', { radius: 14, stroke: 'white', strokeWidth: 4 }),
  );

  // The bar is placed a little right of and above the middle of its track's picture.
  const track = rect(44, 396, 'navy', { radius: 22, stroke: 'white', strokeWidth: 4 });
  assets.picture('game513_game_progessbg.png', canvas(50, 400, track.at(27.7, 198.4)));
  assets.picture(
    'game513_game_progess.png',
    rect(30, 382, ['#c6f56e', 'green', 'yellow', 'red'], { radius: 15 }),
  );

  const swap = row([plate(44, 44, 'orange'), plate(44, 44, 'blue')], { gap: 10 });
  const arrows = row([symbol('back', 40, 'purple'), symbol('forward', 40, 'purple')], { gap: -10 });
  assets.picture('game513_game_tip1.png', hint(icon('eyes', 90), '仔细看记住它'));
  assets.picture('game513_game_tip2.png', hint(column([swap, arrows], { gap: 0 }), '点两块换位置'));
  assets.picture(
    'game513_game_start.png',
    textButton('开始', 'green', { width: 300, height: 116, sign: 'play' }),
  );
}

/** An upright sign. Its picture is centred just beside the time bar, so the sign keeps to the right of it. */
function hint(emblem, text) {
  const characters = [...text].map((character) => lettering(character, { size: 48 }).boxed(48, 44));
  const phrases = [characters.slice(0, 3), characters.slice(3)].map((phrase) => column(phrase, { gap: 4 }));
  const sign = panel(156, 480, 'pink').with(column([emblem, ...phrases], { gap: 20 }));
  return canvas(252, 480, sign.from(96, 0));
}
