// The things that the memory quiz shows. Names and pictures are those of the word table.
import { balloon, icon, mix, svg, tone } from '../../../kit/draw.js';
import { word } from '../../../words/index.js';

export const COLOUR_NAMES = { red: '红色', yellow: '黄色', green: '绿色', blue: '蓝色', purple: '紫色' };

/** Things of a kind stand in for one another as wrong answers. */
const KINDS = [
  'rabbit cat dog cow pig horse sheep chick duck deer fox owl penguin elephant giraffe zebra monkey frog snail',
  'fish turtle crab shell octopus dolphin whale shark',
  'bird bee butterfly',
  'apple banana pear grapes watermelon strawberry pineapple carrot cake',
  'car bus bicycle airplane helicopter rocket',
  'doll robot drum guitar clock gift soccer kite balloon schoolbag cap umbrella flag tent snowman',
  'tree tulip mushroom sun moon star rainbow',
].map((kind) => kind.split(' '));

/** The measure word of each thing that is counted. */
const MEASURES = {
  只: 'rabbit dog chick duck sheep penguin monkey turtle crab bird bee butterfly',
  个: 'apple pear pineapple balloon gift soccer shell snowman',
  条: 'fish',
  颗: 'star strawberry',
  朵: 'tulip mushroom',
  根: 'carrot',
};

/** Icons that come in any colour: the shades of their own paint, from light to dark. */
const PAINTS = {
  fish: { icon: 'fish', light: '#99d6ef|#62c2e8', main: '#3ca4d3|#1f8cc2', dark: '#1483bc|#1b65a6' },
  car: { icon: 'automobile', main: '#f92612', dark: '#d70617|#af0f21' },
  umbrella: { icon: 'umbrella', light: '#937ef3', main: '#6e62ed|#5547f4', dark: '#004dae' },
  flag: { icon: 'triangular-flag', light: '#ff5f5f', main: '#fe2c23', dark: '#cc1935' },
  schoolbag: { icon: 'backpack', light: '#ff7555', main: '#f44336', dark: '#c62828' },
  cap: { icon: 'billed-cap', light: '#76c8ff', main: '#2196f3|#1e88e5', dark: '#0f60b2|#0d47a1' },
  tulip: { icon: 'tulip', light: '#f387ab', main: '#eb4e9d|#ea4e9c' },
};

// Purer than the palette's red and yellow, which a child could call orange.
const PURE = { red: '#ee2222', yellow: '#ffdd11' };

// A whale's name has "fish" in it too, and any cap is just a hat to a small child.
const PLAINER_NAMES = { fish: '小鱼', cap: '帽子' };

// The scenes name a thing in one word, where the word table's id has several.
const WORD_IDS = { clock: 'alarm-clock' };
const wordOf = (thing) => word(WORD_IDS[thing] ?? thing);

export const nameOf = (thing) => PLAINER_NAMES[thing] ?? wordOf(thing).chinese;

export function kindOf(thing) {
  const kind = KINDS.find((things) => things.includes(thing));
  if (!kind) throw new Error(`"${thing}" belongs to no kind of the memory quiz`);
  return kind;
}

export function measureOf(thing) {
  const measure = Object.keys(MEASURES).find((key) => MEASURES[key].split(' ').includes(thing));
  if (!measure) throw new Error(`"${thing}" has no measure word`);
  return measure;
}

function repainted(paint, colour) {
  const { light, main, dark } = tone(colour);
  const shades = { light: mix(light, main, 0.4), main, dark: mix(main, dark, 0.5) };
  const source = icon(paint.icon);
  const markup = Object.entries(shades)
    .filter(([shade]) => paint[shade])
    .reduce(
      (body, [shade, value]) => body.replace(new RegExp(paint[shade], 'g'), value),
      source.from(0, 0).body,
    );
  // Two colours of one icon may share a picture, so each needs gradients of its own.
  return svg(source.width, source.height, markup.replace(/(?<=id="|url\(#|href="#)/g, `c${main.slice(1)}`));
}

export function drawThing({ thing, colour }) {
  if (!colour) return wordOf(thing).picture();
  const paint = PURE[colour] ?? colour;
  if (thing === 'balloon') return balloon(paint, null, { string: 0.3 });
  if (!PAINTS[thing]) throw new Error(`"${thing}" does not come in colours`);
  return repainted(PAINTS[thing], paint);
}
