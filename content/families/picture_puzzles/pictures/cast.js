// The things that stand, fly and swim in the puzzle pictures, by name.
import {
  balloon,
  cloud,
  flower,
  heart,
  hotAirBalloon,
  icon,
  lollipop,
  planet,
  rainbow,
  star,
  symbol,
} from '../../../kit/draw.js';
import { ALL_WORDS } from '../../../words/index.js';

const WORDS = new Map(ALL_WORDS.map((entry) => [entry.id, entry]));
const ANIMAL_TOPICS = ['farm', 'wild', 'birds', 'sea', 'bugs'];

// These take a colour after a colon: "balloon:red".
const COLOURED = {
  balloon: (colour) => balloon(colour),
  airship: (colour) => hotAirBalloon(128, colour),
  flower: (colour) => flower(128, colour),
  heart: (colour) => heart(128, colour),
  lollipop: (colour) => lollipop(128, colour),
  note: (colour) => symbol('music', 128, colour),
  planet: (colour) => planet(128, colour),
  ringed: (colour) => planet(128, colour, { ring: true }),
  star: (colour) => star(128, colour),
};

const SCENERY = { cloud: () => cloud(128), rainbow: () => rainbow(128) };

/** `name` is one of the above, a word's id or an icon's name. Animals face left unless `facingRight`. */
export function drawThing(name, size, { facingRight = false } = {}) {
  const [kind, colour] = name.split(':');
  if (colour) return COLOURED[kind](colour).fit(size);
  if (SCENERY[name]) return SCENERY[name]().fit(size);
  const entry = WORDS.get(name);
  if (!entry) return icon(name, size);
  return facingRight && ANIMAL_TOPICS.includes(entry.topic)
    ? entry.picture(size).flip()
    : entry.picture(size);
}
