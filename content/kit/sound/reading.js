// From Chinese text to the syllables that are said: numbers, readings and tone changes.

import { pinyin as dictionaryPinyin } from 'pinyin-pro';
import { EVERYDAY_READINGS } from './everyday_readings.js';

export const NEUTRAL = 0;

const TONE_MARKS = '\u0304\u0301\u030c\u0300';
const DIGITS = '零一二三四五六七八九';
const HAN = /\p{Script=Han}/u;
const PHRASE = /(\p{Script=Han}+)(\P{Script=Han}*)/gu;
const UNSPEAKABLE = /[^\p{Script=Han}\s，。！？、；：…—·,.!?;:“”‘’"《》（）()]/u;
const MEASURE_WORDS = '个只条颗次张朵辆本块种位片根把头匹件双座棵名下层天岁';

const segmenter = new Intl.Segmenter('zh', { granularity: 'word' });

/** "hǎo" or "hao3" as `{sound: 'hao', tone: 3}`. No tone, 0 and 5 are the neutral tone; v is ü. */
export function parseSyllable(written) {
  const letters = written.toLowerCase().normalize('NFD');
  const mark = [...TONE_MARKS].findIndex((toneMark) => letters.includes(toneMark));
  const tone = mark + 1 || Number(letters.match(/[1-4]$/)?.[0] ?? NEUTRAL);
  const bare = letters.replace(new RegExp(`[${TONE_MARKS}]|[0-5]$`, 'g'), '');
  return { sound: bare.normalize('NFC').replace('v', 'ü'), tone };
}

const parseSyllables = (written) => (written.match(/[\p{L}\p{M}]+\d?/gu) ?? []).map(parseSyllable);

function wholeNumber(number) {
  if (number > 9999) throw new Error(`write the number ${number} in characters`);
  if (number === 0) return DIGITS[0];
  const places = [...String(number)].map((digit, index, all) => {
    const unit = ['', '十', '百', '千'][all.length - 1 - index];
    return digit === '0' ? DIGITS[0] : DIGITS[digit] + unit;
  });
  return places.join('').replace(/零+/g, '零').replace(/零$/, '').replace(/^一十/, '十');
}

function spellNumbers(text) {
  return text
    .replace(new RegExp(`(?<![\\d.第])2(?=[${MEASURE_WORDS}秒])`, 'g'), '两')
    .replace(/(?<=\d)\.(\d+)/g, (_, decimals) => `点${decimals.replace(/\d/g, (digit) => DIGITS[digit])}`)
    .replace(/\d+/g, (digits) => wholeNumber(Number(digits)));
}

/** Gives every occurrence of each word of `readings` the reading that is written there. */
function overrule(syllables, readings, marks = {}) {
  const characters = syllables.map(({ character }) => character).join('');
  const shortestFirst = Object.keys(readings)
    .filter((word) => characters.includes(word))
    .sort((a, b) => a.length - b.length);
  for (const word of shortestFirst) {
    const written = parseSyllables(readings[word]);
    if (written.length !== word.length) throw new Error(`"${readings[word]}" is no reading of "${word}"`);
    for (const { index } of characters.matchAll(word)) {
      written.forEach((reading, offset) => Object.assign(syllables[index + offset], reading, marks));
    }
  }
}

/** The dictionary takes 地 after a doubled adverb for "ground", and 儿 and 子 at a word's end for "son". */
function lightenSuffixes(syllables) {
  syllables.forEach((syllable, index) => {
    const [second, first] = [syllables[index - 1]?.character, syllables[index - 2]?.character];
    const next = syllables[index + 1]?.character ?? '';
    if (syllable.character === '地' && first && first === second && next) {
      Object.assign(syllable, { sound: 'de', tone: NEUTRAL });
    }
    if (syllable.character === '儿' && second && !/[女婴幼]/.test(second) && !/[童子歌]/.test(next)) {
      syllable.tone = NEUTRAL;
    }
    if (syllable.character === '子' && second && !/[瓜莲女男童王电]/.test(second)) syllable.tone = NEUTRAL;
  });
}

function markWordEnds(syllables, characters) {
  for (const { segment, index } of segmenter.segment(characters)) {
    syllables[index + segment.length - 1].endsWord = true;
    if (segment.length === 3 && segment.startsWith('小')) syllables[index].endsWord = true;
  }
}

function readPhrase(characters) {
  const readings = dictionaryPinyin(characters, { type: 'array', toneType: 'num', toneSandhi: false });
  const syllables = [...characters].map((character, i) => ({ character, ...parseSyllable(readings[i]) }));
  lightenSuffixes(syllables);
  overrule(syllables, EVERYDAY_READINGS);
  markWordEnds(syllables, characters);
  return syllables;
}

/** 一 keeps its first tone where it is a number in its own right: counted, ordered or calculated with. */
function isPlainOne(before, after) {
  if (/[百千万]/.test(after) && before !== '第') return false;
  return (
    /[第初期周零一二三四五六七八九十加减于]/.test(before) ||
    /[零一二三四五六七八九十加减等和是月号]/.test(after)
  );
}

function changeYiAndBu(syllables) {
  syllables.forEach((syllable, index) => {
    const [before, next] = [syllables[index - 1]?.character ?? '', syllables[index + 1]];
    if (!next || syllable.fixed || syllable.tone === NEUTRAL) return;
    const beforeFourth = next.tone === 4 || next.character === '个';
    if (syllable.character === '不' && beforeFourth) syllable.tone = 2;
    if (syllable.character !== '一' || isPlainOne(before, next.character)) return;
    const betweenVerbs = before === next.character && syllables[index - 2]?.character !== '一';
    if (betweenVerbs) syllable.tone = NEUTRAL;
    else syllable.tone = beforeFourth ? 2 : 4;
  });
}

/** A third tone rises before another: first inside words, then between them, from the right. */
function changeThirdTones(syllables) {
  const change = (index) => {
    if (syllables[index].tone === 3 && syllables[index + 1]?.tone === 3) syllables[index].tone = 2;
  };
  const indices = [...syllables.keys()];
  indices.filter((index) => !syllables[index].endsWord).forEach(change);
  indices.reverse().forEach(change);
}

function applyWholeReading(phrases, text, pinyin) {
  const syllables = phrases.flatMap((phrase) => phrase.syllables);
  const written = parseSyllables(pinyin);
  if (written.length !== syllables.length) throw new Error(`"${pinyin}" is no reading of "${text}"`);
  written.forEach((reading, index) => Object.assign(syllables[index], reading));
}

/** The phrases of a text, each `{syllables: [{character, sound, tone, endsWord}], punctuation}`. */
export function read(text, { pinyin = {}, toneChanges = true } = {}) {
  const spelled = spellNumbers(String(text));
  if (UNSPEAKABLE.test(spelled) || !HAN.test(spelled)) throw new Error(`cannot say "${text}" in Mandarin`);
  const unquoted = spelled.replace(/[“”‘’"《》]/g, '');
  const phrases = [...unquoted.matchAll(PHRASE)].map(([, characters, punctuation]) => ({
    syllables: readPhrase(characters),
    punctuation,
  }));
  if (typeof pinyin === 'string') applyWholeReading(phrases, text, pinyin);
  else phrases.forEach(({ syllables }) => overrule(syllables, pinyin, { fixed: true }));
  if (toneChanges) {
    phrases.forEach(({ syllables }) => changeYiAndBu(syllables));
    phrases.forEach(({ syllables }) => changeThirdTones(syllables));
  }
  return phrases;
}
