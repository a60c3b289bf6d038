import assert from 'node:assert/strict';
import test from 'node:test';
import { QUESTIONS } from './questions.js';

test('the bomb quiz has 300 different questions that fit the screen, each with four answers', () => {
  assert.equal(QUESTIONS.length, 300);
  assert.equal(new Set(QUESTIONS.map(({ ask }) => ask)).size, 300);
  for (const { ask, answers } of QUESTIONS) {
    assert.ok(ask.length <= 2 * 23, ask);
    assert.equal(answers.length, 4, ask);
    assert.equal(new Set(answers).size, 4, ask);
    for (const answer of answers) assert.ok(answer.length <= 8, answer);
  }
});

test('every sum of the bomb quiz is right', () => {
  const sums = QUESTIONS.filter(({ ask }) => /^[\d+-]+等于几/.test(ask));
  assert.ok(sums.length > 0);
  for (const { ask, answers, right } of sums) {
    const total = ask.match(/[+-]?\d+/g).reduce((sum, term) => sum + Number(term), 0);
    assert.equal(answers[right - 1], String(total), ask);
  }
});
