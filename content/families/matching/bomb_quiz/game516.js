// The bomb quiz: cut the wires of the three wrong answers before the countdown ends.
import {
  NAVY_FILL,
  VIEW,
  banner,
  bitmapFont,
  canvas,
  card,
  column,
  confetti,
  counterPlate,
  gateCounter,
  grounded,
  heart,
  icon,
  labelled,
  lettering,
  panel,
  rays,
  rect,
  row,
  scenery,
  shade,
  speechBubble,
  star,
  symbol,
  textButton,
  titleBanner,
} from '../../../kit/draw.js';
import { effect, mandarin, music, sequence } from '../../../kit/sound/index.js';
import { WIRES, answerPlate, bomb, cutWire, explosion, ledDigit, wholeWire } from './apparatus.js';
import { LETTERS, QUESTIONS } from './questions.js';

const smilingBomb = (size) => bomb({ display: false }).trim().fit(size);

export default function (assets) {
  addGate(assets);
  addQuestions(assets);
  addPlayScreen(assets);
  addLifeChanges(assets);
  addResults(assets);
}

function addGate(assets) {
  const stage = scenery('stage', { seed: 516 }).with(
    titleBanner('拆弹小专家', 'purple'),
    grounded(smilingBomb(130), 250, 462),
    speechBubble('开动脑筋，\n剪断错误答案的电线！', 300, 106, { tail: 0.08, size: 25 }).at(464, 374),
  );
  assets.picture('game516_gatebg.png', stage);
  const size = { width: 540, height: 560 };
  assets.frames('game516_gate_btn', [
    card(smilingBomb(300), '新游戏', 'green', size),
    card(symbol('play', 300, 'orange').pad(30), '继续游戏', 'orange', size),
  ]);
  assets.sound('bgmusic_game516_gate.mp3', music('tiptoe', { lead: 'bassoon', style: 'march' }));
}

function addQuestions(assets) {
  QUESTIONS.forEach(({ ask, answers, right }, index) => {
    const number = index + 1;
    assets.text(`game516_ask_${number}`, ask);
    answers.forEach((answer, i) => assets.text(`game516_answer${LETTERS[i]}_${number}`, answer));
    assets.text(`game516_right_${number}`, right);
  });
}

function addPlayScreen(assets) {
  const questionBoard = rect(700, 110, NAVY_FILL, { radius: 22, stroke: 'white' });
  const backdrop = scenery('pattern', { seed: 516, colour: '#9bd8f2' });
  assets.picture(
    'game516_gamebg.png',
    backdrop.with(
      rays(420, 'white').at(400, 244),
      questionBoard.from(50, 397),
      icon('thinking-face', 50).at(38, 420),
    ),
  );
  assets.picture('game516_gate.png', gateCounter(240, 86));
  assets.picture('game516_life.png', counterPlate(heart(60), 240, 86));
  assets.picture('game516_msg_tishi.png', tip());
  assets.picture('game516_boom.png', bomb());
  assets.frames('game516_answerbg_', WIRES.map(answerPlate));
  assets.frames('game516_line_', WIRES.map(wholeWire));
  assets.frames('game516_cutline_', WIRES.map(cutWire));
  assets.frames('game516_splash_', explosion());
  bitmapFont(assets, 'game516_lednum.fnt', { draw: ledDigit });

  assets.sound('bgmusic_game516.mp3', music('puzzleBox', { lead: 'pizzicato', tempo: 96 }));
  assets.sound('game516_right.mp3', sequence(effect('snip'), effect('ding')));
  assets.sound('game516_wrong.mp3', effect('refuse'));
  assets.sound('game516_di.mp3', effect('tick', { pitch: 3 }));
  assets.sound('game516_boon.mp3', effect('boom'));
}

/** The rule, and a question that shows it. */
function tip() {
  const example = ['汪汪', '喵喵', '嘎嘎', '咩咩'].map((answer, i) => {
    const isRight = answer === '喵喵';
    const wire = isRight
      ? wholeWire({ ...WIRES[i], turn: 0, middle: 80 })
      : cutWire({ ...WIRES[i], middle: 80 });
    const deed = isRight
      ? [symbol('tick', 34, 'green'), lettering('留下', { size: 30, colour: '#2d7a1c' })]
      : [icon('scissors', 36), lettering('剪断', { size: 30 })];
    return column([labelled(answer, 150, 60, WIRES[i].colour), wire.scale(0.9), row(deed)], { gap: 10 });
  });
  return canvas(
    780,
    560,
    panel(780, 520, 'purple').from(0, 40),
    banner('怎么玩', 'purple', { width: 320, height: 84 }).at(390, 44),
    lettering('点一点电线，剪断三个错误答案的电线。', { size: 36 }).at(400, 124),
    lettering('正确答案的电线不能剪，不然就会爆炸！', { size: 36, colour: '#d23a28' }).at(400, 174),
    row([icon('cat', 54), lettering('小猫怎么叫？', { size: 34 })], { gap: 14 }).at(390, 240),
    row(example, { gap: 24, align: 0 }).at(390, 362),
    textButton('我知道了', 'green', { width: 250, height: 70 }).at(390, 494),
  );
}

function addLifeChanges(assets) {
  const notice = (emblem, text, colour) =>
    labelled(row([emblem, lettering(text, { size: 46, outline: colour })]), 270, 88, colour, { radius: 44 });
  assets.picture('game516_life_add.png', notice(heart(56), '生命+1', 'green'));
  assets.picture('game516_life_rm.png', notice(icon('broken-heart', 56), '生命-1', 'blue'));
  assets.picture('game516_life_nothing.png', notice(star(56), '成功啦', 'green'));
  const reward = row([lettering('答对奖励', { size: 36, outline: 'pink' }), heart(44).outline(3)]);
  assets.picture('game516_life_jlg.png', labelled(reward, 250, 72, 'pink', { radius: 36 }));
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

function addResults(assets) {
  const livesLeft = [
    caption(heart(40), '剩余生命', 448, 274),
    lettering('点下面的按钮，继续挑战', { size: 20, colour: 'brown' }).at(400, 338),
  ];
  const results = {
    success: {
      heading: '拆弹成功！',
      colour: 'green',
      crest: star(104),
      remark: '答对了，你真聪明！',
      details: livesLeft,
      festive: true,
      sound: 'fanfare',
    },
    fail: {
      heading: '炸弹爆炸啦',
      colour: 'blue',
      crest: icon('collision'),
      remark: '没关系，下一题加油！',
      details: livesLeft,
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
  for (const [name, result] of Object.entries(results)) {
    assets.picture(`game516_resultbg_${name}.png`, resultPanel(result));
    assets.sound(`game516_game_${name}.mp3`, sequence(effect(result.sound), mandarin(result.remark)));
  }
  assets.picture(
    'game516_resultbtn_next.png',
    textButton('下一题', 'green', { width: 210, sign: 'forward' }),
  );
  assets.picture('game516_resultbtn_back.png', textButton('返回', 'orange', { width: 210, sign: 'back' }));
}
