// The 300 questions of the bomb quiz. None asks which answer is *not* so: the child already has to cut the
// wires of the wrong answers, and two negations are one too many. None says 下面, since the answers stand above
// the question, and no answer is a letter from A to D, which name the wires.
import { seededRandom } from '../../../kit/random.js';
import * as language from './topics/language.js';
import * as life from './topics/life.js';
import * as nature from './topics/nature.js';
import * as number from './topics/number.js';

export const LETTERS = ['A', 'B', 'C', 'D'];

const lines = Object.values({ ...nature, ...life, ...language, ...number }).flatMap((table) =>
  table.trim().split('\n'),
);
const random = seededRandom('bomb quiz');

/** Each is { ask, answers, right }, where `right` counts from 1 and takes its four values in turn. */
export const QUESTIONS = lines.map((line, index) => {
  const [ask, rightAnswer, ...wrongAnswers] = line.trim().split(' ');
  const place = index % LETTERS.length;
  const others = random.shuffle(wrongAnswers);
  return { ask, answers: [...others.slice(0, place), rightAnswer, ...others.slice(place)], right: place + 1 };
});
