// The pinyin lessons, in school order: each letter with a word that holds it and a line to remember it by.
import { word } from '../../../words/index.js';

const FINAL_ROWS = [
  ['a', 'horse', '河马张嘴打哈欠'],
  ['o', 'pineapple', '嘴巴圆圆像个圈'],
  ['e', 'swan', '天鹅弯弯照镜子'],
  ['i', 'corn', '一根蜡烛一点光'],
  ['u', 'rabbit', '一只杯子口朝上'],
  ['ü', 'girl', '杯里跳出两滴水'],
  ['ai', 'cabbage', '小熊挨着妈妈坐'],
  ['ei', 'airplane', '听见叫我应一声'],
  ['ui', 'turtle', '小猪摇摇小尾巴'],
  ['ao', 'panda', '冬天穿上花棉袄'],
  ['ou', 'dog', '池塘里面挖莲藕'],
  ['iu', 'balloon', '小鸭排队去游泳'],
  ['ie', 'butterfly', '秋风吹落小树叶'],
  ['üe', 'snowman', '月亮陪我回到家'],
  ['er', 'ear', '小兔竖起长耳朵'],
  ['an', 'umbrella', '宝宝睡前道晚安'],
  ['en', 'door', '伸出手指摁门铃'],
  ['in', 'piano', '雪地留下小脚印'],
  ['un', 'ship', '太阳出来好温暖'],
  ['ün', 'dress', '天上飘着棉花云'],
  ['ang', 'candy', '公鸡昂头唱起歌'],
  ['eng', 'bee', '春风吹起大风筝'],
  ['ing', 'eagle', '老鹰飞过高山顶'],
  ['ong', 'dinosaur', '小熊敲鼓响咚咚'],
];

const INITIAL_ROWS = [
  ['b', 'pencil', '小棍右下靠个球'],
  ['p', 'apple', '小棍右上挂个球'],
  ['m', 'mushroom', '两个山洞紧相连'],
  ['f', 'sailboat', '弯弯小苗伸开手'],
  ['d', 'cake', '小棍左下靠个球'],
  ['t', 'sun', '小小鱼钩加一横'],
  ['n', 'cow', '一个山洞过火车'],
  ['l', 'tiger', '一根筷子站得直'],
  ['g', 'dove', '圆圆气球弯尾巴'],
  ['k', 'pants', '伸出小手踢踢腿'],
  ['h', 'monkey', '高高椅子请你坐'],
  ['j', 'rooster', '海豹头顶小皮球'],
  ['q', 'penguin', '小棍左上挂个球'],
  ['x', 'watermelon', '两根筷子打个叉'],
  ['zh', 'pig', '蜘蛛忙着织大网'],
  ['ch', 'train', '小猫低头吃小鱼'],
  ['sh', 'lion', '狮子摇摇大脑袋'],
  ['r', 'hot-dog', '小草发芽迎日出'],
  ['z', 'soccer', '小路拐了两个弯'],
  ['c', 'strawberry', '月牙弯弯口朝右'],
  ['s', 'squirrel', '小蛇扭扭弯弯腰'],
  ['y', 'duck', '小树分出两根枝'],
  ['w', 'socks', '两个山谷紧相连'],
];

const SYLLABLES = 'zhi chi shi ri zi ci si yi wu yu ye yue yuan yin yun ying'.split(' ');

const TONE_MARKS = ['\u0304', '\u0301', '\u030c', '\u0300'];

/** `letters` with the mark of tone 1 to 4: on a, else on o or e, else on the last of i, u and ü. */
export function withTone(letters, tone) {
  const vowel = /a/.exec(letters) ?? /[oe]/.exec(letters) ?? /[iuü](?![iuü])/.exec(letters);
  const end = vowel.index + 1;
  return (letters.slice(0, end) + TONE_MARKS[tone - 1] + letters.slice(end)).normalize('NFC');
}

/** A written syllable as its initial and its final, each `{ text, letter }`: xuě is x and üe. */
function spell(syllable) {
  const [, initial, final] = syllable.match(/^([zcs]h|[bpmfdtnlgkhjqxrzcsyw]|)(.+)$/);
  const toneless = [...final.normalize('NFD')].filter((sign) => !TONE_MARKS.includes(sign)).join('');
  const dotted = /[jqxy]/.test(initial) ? toneless.replace(/^u/, 'ü') : toneless;
  const parts = [
    { text: initial, letter: initial },
    { text: final, letter: dotted.normalize('NFC') },
  ];
  return parts.filter((part) => part.text);
}

function lesson([letter, wordId, mnemonic]) {
  const example = word(wordId);
  const spelling = example.pinyin.split(' ').map(spell);
  if (!spelling.flat().some((part) => part.letter === letter)) {
    throw new Error(`the word "${wordId}" (${example.pinyin}) does not hold the pinyin letter ${letter}`);
  }
  return { letter, example, spelling, mnemonic };
}

export const FINALS = FINAL_ROWS.map(lesson);
export const INITIALS = INITIAL_ROWS.map(lesson);
export const WHOLE_SYLLABLES = SYLLABLES.map((letter) => ({ letter }));
