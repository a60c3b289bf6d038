import assert from 'node:assert/strict';
import test from 'node:test';
import { dictionary } from 'cmu-pronouncing-dictionary';
import { pinyin } from 'pinyin-pro';
import { requireGlyphs } from '../kit/draw/font.js';
import { ALL_WORDS, topic, word, words } from './index.js';

test('every word can be written, drawn and spoken', () => {
  for (const entry of ALL_WORDS) {
    assert.equal(entry.pinyin.split(' ').length, entry.chinese.length, entry.id);
    requireGlyphs(entry.chinese + entry.pinyin + entry.ipa + entry.english);
    assert.ok(entry.chineseVoice && entry.englishVoice, entry.id);
  }
  const pictures = new Set(ALL_WORDS.map((entry) => entry.picture().toSvg()));
  assert.equal(pictures.size, ALL_WORDS.length, 'two words share a picture');
});

test('two meanings of one English word have different ids', () => {
  const [fruit, colour] = words('orange orange-colour');
  assert.deepEqual([fruit.chinese, colour.chinese, colour.english], ['橙子', '橙色', 'orange']);
});

test('unknown and repeated words are refused', () => {
  assert.throws(() => word('gryphon'), /gryphon/);
  assert.throws(() => topic('monsters'), /monsters/);
  assert.throws(() => words('cat dog cat'), /"cat" is there twice/);
});

// Sounds of the IPA in the dictionary's letters. Unstressed vowels and the cot-caught pair count as one.
const ARPABET = Object.entries({
  tʃ: 'CH', dʒ: 'JH', ɜːr: 'ER', ər: 'ER', eɪ: 'EY', aɪ: 'AY', ɔɪ: 'OY', aʊ: 'AW', oʊ: 'OW', iː: 'IY', uː: 'UW',
  ɑː: 'AA', ɔː: 'AA', ɪ: 'AH', e: 'EH', æ: 'AE', ɑ: 'AA', ɔ: 'AA', ʊ: 'UH', ʌ: 'AH', ə: 'AH', i: 'IY', u: 'UW',
  θ: 'TH', ð: 'DH', ʃ: 'SH', ʒ: 'ZH', ŋ: 'NG', ɡ: 'G', j: 'Y', h: 'HH',
}); // prettier-ignore

function soundsOfIpa(ipa) {
  let rest = ipa.replace(/[ˈˌ -]/g, '');
  const sounds = [];
  while (rest) {
    // The other consonants are written alike.
    const [ipaPart, letters] = ARPABET.find(([part]) => rest.startsWith(part)) ?? [
      rest[0],
      rest[0].toUpperCase(),
    ];
    sounds.push(letters);
    rest = rest.slice(ipaPart.length);
  }
  return sounds.join(' ');
}

const alike = (sounds) =>
  sounds
    .replace(/[0-9]/g, '')
    .replace(/\bAO\b/g, 'AA')
    .replace(/\bIH\b/g, 'AH')
    .replace(/AH ([LMN])\b/g, '$1');

test('the IPA says what the dictionary says, but where it was corrected by hand', () => {
  // Said as a child hears it in America, or in the other meaning of the spelling.
  const corrected = `parrot caterpillar sloth mangosteen carousel parachute ear bow firefighter maracas fireworks`;
  const differ = ALL_WORDS.filter((entry) => {
    const readings = entry.english
      .toLowerCase()
      .split(/[ -]/)
      .map((part) => dictionary[part]);
    return readings.every(Boolean) && alike(readings.join(' ')) !== alike(soundsOfIpa(entry.ipa));
  });
  assert.deepEqual(
    differ.map((entry) => entry.id),
    corrected.split(' '),
  );
});

test('the pinyin has the reading of the dictionary, where it does not make a tone neutral', () => {
  const toneless = (syllable) => syllable.normalize('NFD').replace(/[\u0300\u0301\u0304\u030c]/g, '');
  const differ = ALL_WORDS.filter((entry) => {
    const usual = pinyin(entry.chinese, { type: 'array' });
    return entry.pinyin.split(' ').some((syllable, i) => {
      const neutral = syllable === toneless(syllable).normalize('NFC');
      return toneless(syllable) !== toneless(usual[i]) || (!neutral && syllable !== usual[i]);
    });
  });
  // The dictionary reads the 夹 of 文件夹 as that of 夹袄.
  assert.deepEqual(
    differ.map((entry) => entry.id),
    ['folder'],
  );
});
