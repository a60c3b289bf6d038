import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import test from 'node:test';
import { call, effect, english, initial, mandarin, music, note, syllable, tuneNames } from './index.js';
import { read } from './reading.js';
import { renderSamples, renderSounds } from './render.js';
import { RATE, loudnessOf, peakOf, toSamples } from './render/samples.js';
import { decode } from './render/tools.js';

/** The pitch round a moment: the shortest lag at which the sound nearly repeats itself. */
function hertzAt(samples, seconds) {
  const start = toSamples(seconds);
  const stretch = samples.subarray(start, start + 600);
  const lags = Array.from({ length: 280 }, (_, index) => 70 + index);
  const errors = lags.map((lag) =>
    stretch.reduce((sum, x, i) => sum + (x - samples[start + i + lag]) ** 2, 0),
  );
  const nearEnough = Math.min(...errors) + 0.05 * Math.max(...errors);
  return RATE / lags[errors.findIndex((error, i) => error <= nearEnough && error <= errors[i + 1])];
}

test('text is read with its numbers, neutral tones and tone changes', () => {
  const cases = [
    ['你好', 'ni2 hao3'],
    ['我很好', 'wo3 hen2 hao3'],
    ['小老鼠', 'xiao3 lao2 shu3'],
    ['好，好', 'hao3 hao3'],
    ['不对，不好', 'bu2 dui4 bu4 hao3'],
    ['一个，一天，第一名', 'yi2 ge4 yi4 tian1 di4 yi1 ming2'],
    ['1加1等于2', 'yi1 jia1 yi1 deng3 yu2 er4'],
    ['看一看', 'kan4 yi0 kan4'],
    ['虫子，瓜子', 'chong2 zi0 gua1 zi3'],
    ['想想，飞起来', 'xiang2 xiang0 fei1 qi3 lai0'],
    ['2个，12个，105，6.5', 'liang3 ge4 shi2 er4 ge4 yi4 bai3 ling2 wu3 liu4 dian2 wu3'],
    ['绿葡萄慢慢地长大', 'lü4 pu2 tao0 man4 man4 de0 zhang3 da4'],
    ['你好', 'ni3 hao3', { toneChanges: false }],
    ['一行', 'yi4 hang2', { pinyin: { 行: 'háng' } }],
    ['女子', 'nü2 zi3', { pinyin: 'nv3 zǐ' }],
  ];
  for (const [text, expected, options] of cases) {
    const syllables = read(text, options).flatMap((phrase) => phrase.syllables);
    assert.equal(syllables.map(({ sound, tone }) => sound + tone).join(' '), expected, text);
  }
});

test('what cannot be made is refused by name', () => {
  assert.throws(() => syllable('bia', 1), /unknown syllable "bia"/);
  assert.throws(() => initial('v'), /unknown initial "v"/);
  assert.throws(() => mandarin('字母b'), /cannot say "字母b"/);
  assert.throws(() => mandarin('苹果', { pinyin: 'píng' }), /no reading of "苹果"/);
  assert.throws(() => mandarin('这句话太长了', { maxSeconds: 0.3 }), /times as fast/);
  assert.throws(() => call('dragon'), /unknown call "dragon"/);
  assert.throws(() => music('meadow', { lead: 'kazoo' }), /unknown instrument "kazoo"/);
});

test('every final has four distinct tones', async () => {
  const shapes = [
    (start, middle, end) => Math.abs(start / end - 1) < 0.05 && middle > 260,
    (start, middle, end) => start < middle && end > start * 1.2,
    (start, middle, end) => middle < start && middle * 1.1 < end && middle < 175,
    (start, middle, end) => start > middle && middle > end && start > end * 1.35,
  ];
  for (const final of 'a o e i u ü ai ei ui ao ou iu ie üe er an en in un ün ang eng ing ong'.split(' ')) {
    const sounds = await renderSamples([1, 2, 3, 4].map((tone) => syllable(final, tone)));
    sounds.forEach((samples, index) => {
      const contour = [0.15, 0.5, 0.85].map((part) => hertzAt(samples, (part * samples.length) / RATE));
      assert.ok(shapes[index](...contour), `${final}${index + 1}: ${contour.map(Math.round)}`);
    });
  }
});

test('clips are even in loudness, start at once and do not depend on their batch', async () => {
  const sum = mandarin('十七加上十三等于三十', { maxSeconds: 2 });
  const recipes = [english('apple'), sum, english('A'), call('cow'), effect('jump'), note('piano', 'A4')];
  const sounds = await renderSamples(recipes);
  for (const samples of sounds) {
    assert.ok(Math.abs(loudnessOf(samples) + 18.5) < 2.5);
    assert.ok(peakOf(samples) < 0.8 && peakOf(samples.subarray(0, toSamples(0.01))) > 0.002);
  }
  assert.ok(sounds[1].length < toSamples(2.01));
  assert.ok(Math.abs(hertzAt(sounds[5], 0.2) - 440) < 5);
  assert.deepEqual(await renderSamples(recipes.slice(2)), sounds.slice(2));
});

test('a sharp peak does not make a whole sentence quiet', async () => {
  const [samples] = await renderSamples([mandarin('再想一想。')]);
  assert.ok(loudnessOf(samples) > -19.5 && peakOf(samples) < 0.76, `${loudnessOf(samples)} dB`);
});

test('every tune makes a loop of 20 to 35 seconds', () => {
  for (const name of tuneNames) assert.ok(Math.abs(music(name).seconds - 27.5) <= 7.5, name);
});

test('music is an MP3 that sits below the voices', async () => {
  const folder = await mkdtemp(join(tmpdir(), 'park-sound-test-'));
  try {
    const file = join(folder, 'music.mp3');
    await renderSounds([{ recipe: music('meadow'), file }]);
    const loudness = loudnessOf(await decode(file, 'gain 6'));
    assert.ok(loudness < -22 && loudness > -26, `${loudness} dB`);
  } finally {
    await rm(folder, { recursive: true });
  }
});
