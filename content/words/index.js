// The word table: everyday things, each with its names, its picture and its sounds. README.md is its guide.
import { icon } from '../kit/draw.js';
import { english, mandarin } from '../kit/sound/index.js';
import { callOf } from './calls.js';
import { ANIMALS } from './drawings/animals.js';
import { BASICS } from './drawings/basics.js';
import { FRUIT } from './drawings/fruit.js';
import { square } from './drawings/shorthand.js';
import { THINGS } from './drawings/things.js';
import * as animals from './topics/animals.js';
import * as basics from './topics/basics.js';
import * as food from './topics/food.js';
import * as home from './topics/home.js';
import * as nature from './topics/nature.js';
import * as people from './topics/people.js';
import * as play from './topics/play.js';
import * as town from './topics/town.js';

const TOPICS = { ...animals, ...food, ...town, ...people, ...home, ...play, ...nature, ...basics };
const OWN_DRAWINGS = { ...ANIMALS, ...THINGS, ...BASICS, ...FRUIT };

/** Other spellings for the words that the English voice misreads, or says with a click. */
const SPOKEN_AS = {
  bow: 'beau',
  lychee: 'leechee',
  pomegranate: 'pomma granite',
  schoolbag: 'school bag',
  semicircle: 'semi circle',
  sloth: 'slawth',
  trapezoid: 'trappazoid',
  umbrella: 'um brela',
};

class Word {
  #iconName;
  #drawing;

  /** A note in brackets tells two meanings apart: "orange (colour)" is `orange-colour`, and says "orange". */
  constructor([heading, chinese, pinyin, ipa, iconName], topicName) {
    this.id = heading.toLowerCase().replace(/[()]/g, '').replaceAll(' ', '-');
    this.english = heading.replace(/ \(.*\)/, '');
    this.chinese = chinese;
    this.pinyin = pinyin;
    this.ipa = ipa;
    this.topic = topicName;
    this.call = callOf(this.id);
    this.#iconName = iconName ?? this.id;
    Object.freeze(this);
  }

  /** Cropped tightly, and as large as fits the box. */
  picture(width = 128, height = width) {
    const drawOwn = OWN_DRAWINGS[this.id];
    this.#drawing ??= drawOwn ? square(drawOwn()).pad(8).trim() : icon(this.#iconName);
    return this.#drawing.fit(width, height);
  }

  get chineseVoice() {
    return mandarin(this.chinese, { pinyin: this.pinyin });
  }

  get englishVoice() {
    return english(SPOKEN_AS[this.id] ?? this.english);
  }
}

function requireDistinct(list, field) {
  const values = list.map((entry) => entry[field]);
  const repeated = values.find((value, i) => values.indexOf(value) !== i);
  if (repeated) throw new Error(`the word "${repeated}" is there twice`);
  return list;
}

const TOPIC_NAMES = Object.keys(TOPICS);
export const ALL_WORDS = TOPIC_NAMES.flatMap((name) => TOPICS[name].map((row) => new Word(row, name)));

requireDistinct(ALL_WORDS, 'id');
requireDistinct(ALL_WORDS, 'chinese');

export function word(id) {
  const found = ALL_WORDS.find((entry) => entry.id === id);
  if (!found) throw new Error(`unknown word "${id}"`);
  return found;
}

/** The words of a list of ids, or of a text of ids parted by spaces. None may come twice. */
export function words(ids) {
  const list = Array.isArray(ids) ? ids : ids.trim().split(/\s+/);
  return requireDistinct(list.map(word), 'id');
}

export function topic(name) {
  if (!TOPIC_NAMES.includes(name))
    throw new Error(`unknown topic "${name}": there are ${TOPIC_NAMES.join(', ')}`);
  return ALL_WORDS.filter((entry) => entry.topic === name);
}
