// The drawing kit in one import. ../README.md is its guide.
export { cycle, range, times } from './lists.js';
export { seededRandom } from './random.js';
export { burstFrames, confetti, puffFrames, rays, sparkleFrames } from './draw/animation.js';
export { bitmapFont } from './draw/bitmap_font.js';
export { BRIGHT, CREAM_FILL, NAVY_FILL, darken, hex, lighten, mix, tone } from './draw/colour.js';
export { canvas, svg } from './draw/drawing.js';
export * from './draw/gates.js';
export { asDrawing, icon } from './draw/icons.js';
export * from './draw/layout.js';
export { lettering } from './draw/lettering.js';
export { fade, gradient, radial } from './draw/markup.js';
export * from './draw/results.js';
export * from './draw/shapes.js';
export * from './draw/signs.js';
export { symbol } from './draw/symbols.js';
export * from './draw/widgets.js';
export * from './draw/scenery/things.js';
export { THEME_NAMES, grounded, scene, scenery } from './draw/scenery/scenery.js';
