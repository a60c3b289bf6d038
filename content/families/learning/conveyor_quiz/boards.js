// Turns the written questions into what the game shows: a text with blanks, answer parts and mixed tiles.
import { range, seededRandom } from '../../../kit/draw.js';
import { GATES } from './questions.js';

const PART = /\[(.+?)\]/g;
const BLANK = '（　）';
const QUESTIONS_PER_TOPIC = 5;
const LARGEST_TILE_NUMBER = 99;

const partsOf = (question) => [...question.matchAll(PART)].map((match) => match[1]);

/** Every number that fits a tile, those first that a slip in counting or carrying would give. */
function numbersNear(parts, random) {
  const slip = (number, part) => {
    const distance = Math.abs(number - part);
    return distance === 10 && part > 20 ? 1 : distance;
  };
  const distance = (number) => Math.min(...parts.map((part) => slip(number, Number(part))));
  return random
    .shuffle(range(1, LARGEST_TILE_NUMBER))
    .sort((a, b) => distance(a) - distance(b))
    .map(String);
}

function board(question, topic, tileCount) {
  const random = seededRandom(question);
  const parts = partsOf(question);
  const others = /\d/.test(parts[0])
    ? numbersNear(parts, random)
    : random.shuffle([...topic.questions.flatMap(partsOf), ...topic.decoys]);
  const tiles = [...new Set([...parts, ...others])].slice(0, tileCount);
  if (tiles.length < tileCount) throw new Error(`"${question}" needs more decoys`);
  return { text: question.replace(PART, BLANK), parts, tiles: random.shuffle(tiles) };
}

/** The thirty boards of a gate (from 1), with its topics taking turns. */
export function boardsOf(gate) {
  return range(0, QUESTIONS_PER_TOPIC - 1).flatMap((turn) =>
    GATES[gate - 1].map((topic) => board(topic.questions[turn], topic, gate + 6)),
  );
}
