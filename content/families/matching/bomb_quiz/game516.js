// The bomb quiz: cut the wires of the three wrong answers before the countdown ends.
import {
  NAVY_FILL,
  banner,
  bitmapFont,
  canvas,
  card,
  column,
  counterPlate,
  gateCounter,
  grounded,
  heart,
  icon,
  labelled,
  lettering,
  panel,
  pointingFinger,
  rays,
  rect,
  row,
  scenery,
  speechBubble,
  star,
  symbol,
  textButton,
  titleBanner,
} from '../../../kit/draw.js';
import { effect, music, sequence } from '../../../kit/sound/index.js';
import {
  WIRES,
  answerPlate,
  bomb,
  cutWire,
  explosion,
  ledDigit,
  smilingBomb,
  wholeWire,
} from './apparatus.js';
import { LETTERS, QUESTIONS } from './questions.js';
import { addResults } from './results.js';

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
  // The wires pulse to a tenth over their size.
  assets.frames('game516_line_', WIRES.map(wholeWire), { shownAt: 1.1 });
  assets.frames('game516_cutline_', WIRES.map(cutWire), { shownAt: 1.1 });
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
    row([cutStep(), lettering('点一点电线，剪断三个错误答案的电线。', { size: 30 })], { gap: 16 }).at(
      390,
      122,
    ),
    row([boomStep(), lettering('正确答案的电线不能剪，不然就会爆炸！', { size: 30, colour: '#d23a28' })], {
      gap: 16,
    }).at(390, 198),
    row([icon('cat', 54), lettering('小猫怎么叫？', { size: 34 })], { gap: 14 }).at(390, 262),
    row(example, { gap: 24, align: 0 }).at(390, 374),
    textButton('我知道了', 'green', { width: 250, height: 70 }).at(390, 494),
  );
}

/** Each rule of the how-to in a picture, for a child who cannot read it: a tap on a wire cuts it. */
function cutStep() {
  return canvas(
    130,
    84,
    cutWire({ ...WIRES[0], middle: 80 })
      .fit(120)
      .at(65, 22),
    icon('scissors', 40).rotate(-30).at(80, 22),
    pointingFinger(46).at(44, 58),
  );
}

/** Cutting the right answer's wire sets the bomb off. */
function boomStep() {
  const kept = wholeWire({ ...WIRES[1], turn: 0, middle: 80 }).fit(110);
  const noScissors = canvas(
    50,
    50,
    icon('scissors', 38).at(25, 25),
    icon('prohibited', 50).opacity(0.85).at(25, 25),
  );
  return canvas(
    170,
    84,
    kept.at(56, 20),
    noScissors.at(56, 58),
    icon('bomb', 50).at(138, 52),
    icon('collision', 44).at(150, 26),
  );
}

function addLifeChanges(assets) {
  const notice = (emblem, text, colour) =>
    labelled(row([emblem, lettering(text, { size: 46, outline: colour })]), 270, 88, colour, { radius: 44 });
  assets.picture('game516_life_add.png', notice(heart(56), '生命+1', 'green'));
  assets.picture('game516_life_rm.png', notice(icon('broken-heart', 56), '生命-1', 'blue'));
  assets.picture('game516_life_nothing.png', notice(star(56), '成功啦', 'green'));
  // Shown beside wire C, so it is kept short enough to stay clear of that wire's end.
  const reward = row([lettering('答对奖励', { size: 34, outline: 'pink' }), heart(40).outline(3)]);
  assets.picture('game516_life_jlg.png', labelled(reward, 214, 64, 'pink', { radius: 32 }));
}
