// English, Chinese, pinyin, IPA, and the Noto picture where it is not named like the word.

export const numbers = [
  ['zero', '零', 'líng', 'ˈzɪroʊ'],
  ['one', '一', 'yī', 'wʌn'],
  ['two', '二', 'èr', 'tuː'],
  ['three', '三', 'sān', 'θriː'],
  ['four', '四', 'sì', 'fɔːr'],
  ['five', '五', 'wǔ', 'faɪv'],
  ['six', '六', 'liù', 'sɪks'],
  ['seven', '七', 'qī', 'ˈsevən'],
  ['eight', '八', 'bā', 'eɪt'],
  ['nine', '九', 'jiǔ', 'naɪn'],
  ['ten', '十', 'shí', 'ten'],
];

export const shapes = [
  ['circle', '圆形', 'yuán xíng', 'ˈsɜːrkəl'],
  ['square', '正方形', 'zhèng fāng xíng', 'skwer'],
  ['triangle', '三角形', 'sān jiǎo xíng', 'ˈtraɪæŋɡəl'],
  ['rectangle', '长方形', 'cháng fāng xíng', 'ˈrektæŋɡəl'],
  ['oval', '椭圆形', 'tuǒ yuán xíng', 'ˈoʊvəl'],
  ['rhombus', '菱形', 'líng xíng', 'ˈrɑːmbəs'],
  ['trapezoid', '梯形', 'tī xíng', 'ˈtræpəzɔɪd'],
  ['semicircle', '半圆形', 'bàn yuán xíng', 'ˈsemisɜːrkəl'],
  ['pentagon', '五边形', 'wǔ biān xíng', 'ˈpentəɡɑːn'],
  ['hexagon', '六边形', 'liù biān xíng', 'ˈheksəɡɑːn'],
  ['heart', '心形', 'xīn xíng', 'hɑːrt'],
];

export const colours = [
  ['red', '红色', 'hóng sè', 'red'],
  ['orange (colour)', '橙色', 'chéng sè', 'ˈɔːrɪndʒ'],
  ['yellow', '黄色', 'huáng sè', 'ˈjeloʊ'],
  ['green', '绿色', 'lǜ sè', 'ɡriːn'],
  ['blue', '蓝色', 'lán sè', 'bluː'],
  ['purple', '紫色', 'zǐ sè', 'ˈpɜːrpəl'],
  ['pink', '粉色', 'fěn sè', 'pɪŋk'],
  ['brown', '棕色', 'zōng sè', 'braʊn'],
  ['black', '黑色', 'hēi sè', 'blæk'],
  ['white', '白色', 'bái sè', 'waɪt'],
  ['gray', '灰色', 'huī sè', 'ɡreɪ'],
];
