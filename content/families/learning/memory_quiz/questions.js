// Reads a scene's description, and works out its questions and their answers from it.
import { range } from '../../../kit/draw.js';
import { COLOUR_NAMES, kindOf, measureOf, nameOf } from './things.js';

const COLUMNS = 3;
const PLACES = ['top-left', 'top', 'top-right', 'bottom-left', 'bottom', 'bottom-right'];
const PLACE_NAMES = ['左上角', '上边中间', '右上角', '左下角', '下边中间', '右下角'];

/** "3 red balloon" as { count, colour, thing }. */
function parseGroup(text) {
  const [, count = 1, colour, thing] = text.match(/^(?:(\d) )?(?:(\w+) )?(\w+)$/);
  return { count: Number(count), colour, thing };
}

/** The groups of like things in a scene, each with its `place` (0 to 5), `row` and `column`. */
export function groupsOf({ top, bottom }) {
  const cells = `${top} | ${bottom}`.split(' | ');
  if (cells.length !== PLACES.length) throw new Error(`"${top} | ${bottom}" is not two rows of three`);
  const position = (place) => ({ place, row: Math.floor(place / COLUMNS), column: place % COLUMNS });
  return cells.flatMap((cell, place) => (cell === '-' ? [] : { ...parseGroup(cell), ...position(place) }));
}

/** Answers questions about a scene, and fails wherever there is not exactly one answer. */
class Facts {
  constructor(groups) {
    this.groups = groups;
    this.things = [...new Set(groups.map(({ thing }) => thing))];
  }

  #single(test, what) {
    const found = this.groups.filter(test);
    if (found.length !== 1) throw new Error(`the scene has ${found.length} groups for "${what}"`);
    return found[0];
  }

  groupOf(thing, colour) {
    return this.#single((group) => group.thing === thing && (!colour || group.colour === colour), thing);
  }

  at(row, column) {
    return this.#single((group) => group.row === row && group.column === column, `${row}, ${column}`);
  }

  countOf(thing) {
    const groups = this.groups.filter((group) => group.thing === thing);
    if (groups.length === 0) throw new Error(`the scene has no "${thing}"`);
    return groups.reduce((sum, { count }) => sum + count, 0);
  }

  absentLike(thing) {
    return kindOf(thing).filter((other) => !this.things.includes(other));
  }
}

// A question is { text, right, wrong }: three of `wrong` are offered beside `right`.

const aboutThings = (text, right, wrong) => ({ text, right: nameOf(right), wrong: wrong.map(nameOf) });

function aboutNumber(text, count, thing) {
  const lowest = Math.max(1, count - 2);
  const amount = (number) => `${number}${measureOf(thing)}`;
  const near = range(lowest, lowest + 4).filter((number) => number !== count);
  return { text: `${text}几${measureOf(thing)}？`, right: amount(count), wrong: near.map(amount) };
}

function aboutColour(subject, { colour }) {
  const right = COLOUR_NAMES[colour];
  const wrong = Object.values(COLOUR_NAMES).filter((name) => name !== right);
  return { text: `${subject}是什么颜色的？`, right, wrong };
}

const neighbour = (side, down, across) => (facts, thing) => {
  const { row, column } = facts.groupOf(thing);
  const right = facts.at(row + down, column + across).thing;
  const shown = facts.things.filter((other) => other !== right && other !== thing);
  // What else lies to that side would be right too, so it is not offered.
  const isToThatSide = (group) => (group.row - row) * down + (group.column - column) * across > 0;
  const elsewhere = shown.filter(
    (other) => !facts.groups.some((group) => group.thing === other && isToThatSide(group)),
  );
  const wrong = [...elsewhere, ...facts.absentLike(right), ...facts.absentLike(thing)].slice(0, 3);
  return aboutThings(`${nameOf(thing)}的${side}是什么？`, right, wrong);
};

const ASKERS = {
  which(facts, thing) {
    return aboutThings('下面哪一个在图里出现过？', facts.groupOf(thing).thing, facts.absentLike(thing));
  },
  missing(facts, thing) {
    if (facts.things.includes(thing)) throw new Error(`"${thing}" is not missing`);
    return aboutThings('下面哪一个没有在图里出现？', thing, facts.things);
  },
  count(facts, ...words) {
    const { thing, colour } = parseGroup(words.join(' '));
    const subject = colour ? `${COLOUR_NAMES[colour]}的${nameOf(thing)}` : `图里的${nameOf(thing)}`;
    return aboutNumber(`${subject}有`, facts.groupOf(thing, colour).count, thing);
  },
  total(facts, ...things) {
    const total = things.reduce((sum, thing) => sum + facts.countOf(thing), 0);
    return aboutNumber(`${things.map(nameOf).join('和')}一共有`, total, things[0]);
  },
  more(facts, many, few) {
    const difference = facts.countOf(many) - facts.countOf(few);
    if (difference < 1) throw new Error(`there are not more of "${many}" than of "${few}"`);
    return aboutNumber(`${nameOf(many)}比${nameOf(few)}多`, difference, many);
  },
  most(facts) {
    const [first, ...rest] = [...facts.things].sort((a, b) => facts.countOf(b) - facts.countOf(a));
    if (facts.countOf(first) === facts.countOf(rest[0])) throw new Error('two things are the most');
    return aboutThings('图里哪一种数量最多？', first, rest);
  },
  colour: (facts, thing) => aboutColour(nameOf(thing), facts.groupOf(thing)),
  'colour-at'(facts, placeName) {
    const place = PLACES.indexOf(placeName);
    const group = facts.at(Math.floor(place / COLUMNS), place % COLUMNS);
    return aboutColour(`${PLACE_NAMES[place]}的${nameOf(group.thing)}`, group);
  },
  where(facts, thing) {
    const right = PLACE_NAMES[facts.groupOf(thing).place];
    return {
      text: `${nameOf(thing)}在图的哪里？`,
      right,
      wrong: PLACE_NAMES.filter((name) => name !== right),
    };
  },
  left: neighbour('左边', 0, -1),
  right: neighbour('右边', 0, 1),
  below: neighbour('正下方', 1, 0),
};

/** The question `ask` about a scene as { text, answers }, with the right answer at `rightIndex`. */
export function question(scene, ask, rightIndex, random) {
  const [kind, ...subjects] = ask.split(' ');
  const { text, right, wrong } = ASKERS[kind](new Facts(groupsOf(scene)), ...subjects);
  const answers = random.shuffle(wrong).slice(0, 3);
  answers.splice(rightIndex, 0, right);
  if (!right || new Set(answers).size !== 4) throw new Error(`"${ask}" lacks four different answers`);
  return { text, answers };
}
