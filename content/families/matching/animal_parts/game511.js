// Animal matching: the head, the Chinese name and the English name of each animal.
import {
  column,
  hintStrip,
  lettering,
  lighten,
  plate,
  rect,
  scenery,
  titleBanner,
  tone,
} from '../../../kit/draw.js';
import { effect, music } from '../../../kit/sound/index.js';
import { addLines, addPraise, board, chineseCard, englishCard } from '../dragging.js';
import { ANIMALS } from './animals.js';

const CARD_SIZE = [148, 96];
const TITLE = '动物配一配';

export default function (assets) {
  addList(assets);
  addPlayScreen(assets);
  ANIMALS.forEach(({ word, full, body, head }, index) => {
    const prefix = `game511_${index + 1}`;
    assets.picture(`${prefix}-full.png`, full);
    assets.picture(`${prefix}-body.png`, body);
    assets.picture(`${prefix}-head.png`, head);
    assets.picture(`${prefix}-cn.png`, chineseCard(word.chinese, ...CARD_SIZE));
    assets.picture(`${prefix}-en.png`, englishCard(word.english, ...CARD_SIZE));
    assets.sound(`${prefix}-cn.mp3`, word.chineseVoice);
    assets.sound(`${prefix}-en.mp3`, word.englishVoice);
  });
}

function addList(assets) {
  const rowPlate = (colour) =>
    plate(330, 460, colour, { radius: 50 }).with(
      rect(286, 340, [lighten('blue', 0.8), lighten('green', 0.7)], { radius: 32 }).from(22, 22),
      lettering('我是谁？', { size: 50, outline: colour }).at(170, 400),
    );
  assets.picture('game511_gatebg.png', scenery('forest', { seed: 511 }).with(titleBanner(TITLE, 'green')));
  assets.picture('game511_gate_listbg.png', rowPlate('orange'));
  assets.picture('game511_gate_listbg_light.png', rowPlate('yellow'));
  assets.sound('bgmusic_game511_gate.mp3', music('jungle', { lead: 'flute', style: 'stroll', tempo: 104 }));
}

function addPlayScreen(assets) {
  assets.picture(
    'game511_gamebg.png',
    scenery('garden', { seed: 511 }).with(
      titleBanner(TITLE, 'green'),
      hintStrip('把小动物的头和名字拖到一闪一闪的地方', 112),
      board(790, 330, 'green').opacity(0.95).from(5, 146),
    ),
  );
  assets.picture('game511_question_cn.png', emptyBox('中文', 'orange'));
  assets.picture('game511_question_en.png', emptyBox('英文', 'blue'));

  assets.sound('game511_clickobj.mp3', effect('pick'));
  assets.sound('game511_right.mp3', effect('right'));
  addPraise(assets, 'game511_right');
  addLines(assets, 'game511_ask', [
    '找到小动物的头，拖到它的身体上。',
    '找到它的中文名字，拖到方框里。',
    '找到它的英文名字，拖到方框里。',
  ]);
  addLines(assets, 'game511_wrong', ['不是这个哦。', '再想一想。', '换一个试试。', '再仔细看一看。']);
}

function emptyBox(language, colour) {
  const frame = rect(...CARD_SIZE, 'white', { radius: 24, stroke: colour, strokeWidth: 4, dash: [10, 9] });
  const question = lettering('?', { size: 48, outline: colour });
  return frame.with(
    column([question, lettering(language, { size: 22, colour: tone(colour).dark })], { gap: 4 }),
  );
}
