import assert from 'node:assert/strict';
import test from 'node:test';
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
