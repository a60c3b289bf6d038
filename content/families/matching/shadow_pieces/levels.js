// The levels of the shadow game. The four shapes of a level are nothing alike at first, and grow more alike.
import { words } from '../../../words/index.js';

export const LEVELS = [
  'circle triangle square heart',
  'sun moon star cloud',
  'apple banana grapes pineapple',
  'car airplane sailboat bicycle',
  'elephant giraffe snake rabbit',
  'chair bed lamp bathtub',
  'fish crab octopus starfish',
  'crown boot dress umbrella',
  'tree cactus tulip maple-leaf',
  'house castle tent ferris-wheel',
  'butterfly bee ant snail',
  'cup teapot bowl baby-bottle',
  'guitar trumpet saxophone flute',
  'hammer wrench shovel screwdriver',
  'rooster duck swan parrot',
  'horse cow deer camel',
].map(words);
