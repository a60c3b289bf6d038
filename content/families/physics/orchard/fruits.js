// The thirty fruits, three to a level, each with what the voice tells about it.
import { word } from '../../../words/index.js';

const FACTS = {
  apple: '红红的，圆圆的，又脆又甜。',
  banana: '弯弯的，像小船，猴子最爱吃。',
  orange: '圆圆的，可以榨成好喝的果汁。',
  pear: '上面小，下面大，水分特别多。',
  peach: '粉粉的，身上有细细的绒毛。',
  grapes: '一串一串的，像紫色的珍珠。',
  watermelon: '绿皮红瓤，夏天吃最凉快。',
  strawberry: '穿着红衣服，身上有许多小点点。',
  cherry: '又小又红，像一颗颗红宝石。',
  pineapple: '穿着硬硬的外衣，头上顶着绿叶。',
  mango: '果肉金黄，又香又甜。',
  lemon: '黄黄的，味道特别酸。',
  kiwi: '外面毛茸茸，里面绿油油。',
  blueberry: '小小的，蓝蓝的，酸酸甜甜。',
  coconut: '外壳很硬，里面有清甜的汁水。',
  melon: '皮上的花纹像一张网，果肉特别甜。',
  plum: '穿着紫红色的外衣，酸酸甜甜。',
  apricot: '黄黄的，软软的，夏天成熟。',
  persimmon: '秋天挂满枝头，像一个个小灯笼。',
  pomegranate: '里面藏着许多红色的小珍珠。',
  hawthorn: '又红又酸，可以做冰糖葫芦。',
  lychee: '外面红红的，果肉又白又甜。',
  pomelo: '个头很大，皮很厚，闻起来很香。',
  papaya: '果肉是橙色的，里面有黑色的籽。',
  'dragon-fruit': '像一团火，果肉里有许多小黑点。',
  'star-fruit': '切成一片一片，就像小星星。',
  fig: '它的花藏在里面，外面看不见。',
  avocado: '果肉软软的，中间有一颗大果核。',
  mangosteen: '紫色的外壳里，果肉像白白的蒜瓣。',
  durian: '浑身都是刺，气味很特别。',
};

export const FRUITS = Object.entries(FACTS).map(([id, fact]) => ({ word: word(id), fact }));
