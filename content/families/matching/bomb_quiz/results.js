// The panels at the end of a question and of the quiz.
import {
  VIEW,
  banner,
  canvas,
  confetti,
  heart,
  icon,
  lettering,
  panel,
  rays,
  row,
  shade,
  star,
  textButton,
} from '../../../kit/draw.js';
import { effect, mandarin, sequence } from '../../../kit/sound/index.js';
import { smilingBomb } from './apparatus.js';

const LIVES_LEFT = [
  caption(heart(40), '剩余生命', 448, 274),
  lettering('点下面的按钮，继续挑战', { size: 20, colour: 'brown' }).at(400, 338),
];

const RESULTS = {
  success: {
    heading: '拆弹成功！',
    colour: 'green',
    crest: star(104),
    remark: '答对了，你真聪明！',
    details: LIVES_LEFT,
    festive: true,
    sound: 'fanfare',
  },
  fail: {
    heading: '炸弹爆炸啦',
    colour: 'blue',
    crest: icon('collision'),
    remark: '没关系，下一题加油！',
    details: LIVES_LEFT,
    sound: 'lose',
  },
  over: {
    heading: '游戏结束',
    colour: 'purple',
    crest: smilingBomb(104),
    remark: '生命用完了，再来一次吧！',
    details: [
      caption(icon('triangular-flag'), '这次答过的题数', 504, 259),
      caption(icon('trophy'), '你的最高纪录是', 504, 322),
    ],
    sound: 'lose',
  },
  finish: {
    heading: '全部完成！',
    colour: 'red',
    crest: icon('trophy'),
    remark: '你闯过了全部300道题！',
    details: row([star(70), icon('sports-medal', 110), star(70)], { gap: 24 }).at(400, 294),
    festive: true,
    sound: 'triumph',
  },
};

export function addResults(assets) {
  for (const [name, result] of Object.entries(RESULTS)) {
    assets.picture(`game516_resultbg_${name}.png`, resultPanel(result));
    assets.sound(`game516_game_${name}.mp3`, sequence(effect(result.sound), mandarin(result.remark)));
  }
  assets.picture(
    'game516_resultbtn_next.png',
    textButton('下一题', 'green', { width: 210, sign: 'forward' }),
  );
  assets.picture('game516_resultbtn_back.png', textButton('返回', 'orange', { width: 210, sign: 'back' }));
}

/** A caption that ends just left of where the game writes a number. */
function caption(emblem, text, x, y) {
  return row([emblem.fit(38), lettering(text, { size: 32 })], { gap: 10 }).at(x - 12, y, [1, 0.5]);
}

function resultPanel({ heading, colour, crest, remark, details, festive }) {
  return canvas(
    VIEW.width,
    VIEW.height,
    shade(0.7),
    festive && [rays(300).at(400, 90), confetti(640, 170, { seed: heading }).at(400, 90)],
    panel(510, 256, colour, { radius: 36 }).from(145, 128),
    crest.fit(96).on(400, 106),
    banner(heading, colour, { width: 360, height: 80 }).at(400, 138),
    lettering(remark, { size: 26 }).at(400, 204),
    details,
  );
}
