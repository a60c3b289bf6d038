// Drawings are immutable values with a size. Inside a drawing the origin is top left and y points down.
import { channels, hex } from './colour.js';
import { definition, tag } from './markup.js';
import { renderPixels } from './raster.js';

const TRIM_RESOLUTION = 320;
const FAINTEST_VISIBLE_ALPHA = 12;

/** Markup at a place on a canvas. `reach` is the box that it may paint, as [left, top, right, bottom]. */
export class Layer {
  constructor(body, reach = [0, 0, 0, 0]) {
    this.body = body;
    this.reach = reach;
    Object.freeze(this);
  }

  /** Under the affine map x' = ax + cy + e, y' = bx + dy + f. */
  transformed([a, b, c, d, e, f]) {
    const [left, top, right, bottom] = this.reach;
    const corners = [left, right].flatMap((x) =>
      [top, bottom].map((y) => [a * x + c * y + e, b * x + d * y + f]),
    );
    const matrix = [a, b, c, d, e, f].map((value) => Number(value.toFixed(5))).join(' ');
    return new Layer(`<g transform="matrix(${matrix})">${this.body}</g>`, hull(corners));
  }

  moved(x, y) {
    return this.transformed([1, 0, 0, 1, x, y]);
  }

  /** Turned clockwise about a point of the canvas. */
  turned(degrees, x = 0, y = 0) {
    const [cos, sin] = [Math.cos, Math.sin].map((ratio) => ratio((degrees * Math.PI) / 180));
    return this.transformed([cos, sin, -sin, cos, x - cos * x + sin * y, y - sin * x - cos * y]);
  }
}

export function hull(points) {
  const [xs, ys] = [0, 1].map((axis) => points.map((point) => point[axis]));
  return [Math.min(...xs), Math.min(...ys), Math.max(...xs), Math.max(...ys)];
}

function cornersOf({ reach: [left, top, right, bottom] }) {
  return [
    [left, top],
    [right, bottom],
  ];
}

/** Layers from back to front. A bare drawing is centred, lists are flattened, and false or null is skipped. */
export function canvas(width, height, ...contents) {
  const layers = contents.flat(Infinity).filter(Boolean);
  const placed = layers.map((item) => (item instanceof Drawing ? item.at(width / 2, height / 2) : item));
  const stray = placed.find((item) => !(item instanceof Layer));
  if (stray) throw new Error(`a canvas holds drawings and placed drawings, not "${stray}"`);
  const reach = hull([[0, 0], [width, height], ...placed.flatMap(cornersOf)]);
  return new Drawing(width, height, new Layer(placed.map((layer) => layer.body).join(''), reach));
}

/** A drawing from SVG elements. */
export function svg(width, height, markup) {
  return canvas(width, height, new Layer(markup));
}

class Drawing {
  #layer;

  constructor(width, height, layer) {
    if (!(width > 0 && height > 0)) throw new Error(`a drawing cannot be ${width} x ${height}`);
    this.width = width;
    this.height = height;
    this.#layer = layer;
    Object.freeze(this);
  }

  // Placing

  /** With its centre at (x, y), or the point of it given by `anchor`: [0, 0.5] is the middle of its left edge. */
  at(x, y, anchor = [0.5, 0.5]) {
    return this.#layer.moved(x - this.width * anchor[0], y - this.height * anchor[1]);
  }

  /** Standing on (x, y). */
  on(x, y) {
    return this.at(x, y, [0.5, 1]);
  }

  /** With its top left corner at (x, y). */
  from(x, y) {
    return this.at(x, y, [0, 0]);
  }

  /** With more layers on top. */
  with(...layers) {
    return canvas(this.width, this.height, this.#layer, layers);
  }

  // Size and direction

  scale(x, y = x) {
    return new Drawing(this.width * x, this.height * y, this.#layer.transformed([x, 0, 0, y, 0, 0]));
  }

  /** As large as fits the box, in its own proportions. */
  fit(width, height = width) {
    return this.scale(Math.min(width / this.width, height / this.height));
  }

  /** Like `fit`, but never enlarged. */
  within(width, height = width) {
    return this.width <= width && this.height <= height ? this : this.fit(width, height);
  }

  /** Fitted and centred in a picture of exactly this size. */
  boxed(width, height = width) {
    return canvas(width, height, this.fit(width, height));
  }

  /** Filling a picture of exactly this size; what stands over is cut off. */
  cover(width, height = width) {
    const filling = this.scale(Math.max(width / this.width, height / this.height));
    return canvas(width, height, filling).rounded(0);
  }

  stretch(width, height) {
    return canvas(width, height, this.scale(width / this.width, height / this.height));
  }

  pad(x, y = x) {
    return canvas(this.width + 2 * x, this.height + 2 * y, this);
  }

  flip() {
    return new Drawing(this.width, this.height, this.#layer.transformed([-1, 0, 0, 1, this.width, 0]));
  }

  upsideDown() {
    return new Drawing(this.width, this.height, this.#layer.transformed([1, 0, 0, -1, 0, this.height]));
  }

  /** Clockwise. The box grows to hold the turned corners. */
  rotate(degrees) {
    const [, , right, bottom] = canvas(this.width, this.height).at(0, 0).turned(degrees).reach;
    const [width, height] = [right, bottom].map((half) => Number((2 * half).toFixed(4)));
    return canvas(width, height, this.at(0, 0).turned(degrees).moved(right, bottom));
  }

  // Cutting

  crop(x, y, width, height) {
    return canvas(width, height, this.from(-x, -y)).rounded(0);
  }

  /** Cut to its box, with round corners. */
  rounded(radius) {
    const outline = tag('rect', { width: this.width, height: this.height, rx: radius });
    const clip = definition('clipPath', {}, outline);
    return this.#grouped({ 'clip-path': clip.url }, clip.markup);
  }

  /** Only where the given layers paint. */
  clip(...layers) {
    const stencil = canvas(this.width, this.height, layers).silhouette('white');
    const mask = definition('mask', { maskUnits: 'userSpaceOnUse', ...this.#region() }, stencil.#layer.body);
    return canvas(this.width, this.height, new Layer('', stencil.#layer.reach), this).#grouped(
      { mask: mask.url },
      mask.markup,
    );
  }

  /** Without its transparent margins. */
  trim() {
    const zoom = Math.max(1, TRIM_RESOLUTION / Math.max(this.width, this.height));
    const [left, top, right, bottom] = inkBox(this.scale(zoom).pixels()).map((edge) => edge / zoom);
    return canvas(right - left, bottom - top, this.from(-left, -top));
  }

  // Colour

  opacity(amount) {
    return this.#grouped({ opacity: amount });
  }

  /** Mixed with a colour; 1 replaces every colour. */
  tint(colour, amount = 0.5) {
    const added = channels(colour).map((value) => (value / 255) * amount);
    return this.#recoloured([1 - amount, 1 - amount, 1 - amount], added);
  }

  /** As seen in a coloured light. */
  lit(colour) {
    const factors = channels(colour).map((value) => value / 255);
    return this.#recoloured(factors, [0, 0, 0]);
  }

  silhouette(colour = '#6f6485') {
    return this.tint(colour, 1);
  }

  /** Opaque where it is at least half covered and empty elsewhere, so that glows and steam leave no smudge. */
  solid() {
    const alpha = tag('feFuncA', { type: 'linear', slope: 5, intercept: -2.25 });
    return this.#filtered(tag('feComponentTransfer', {}, alpha));
  }

  /** 0 is grey, 1 unchanged. */
  saturate(amount) {
    return this.#filtered(tag('feColorMatrix', { type: 'saturate', values: amount }));
  }

  // Effects that make the box grow

  /** With a border that follows its contour, like a sticker. */
  outline(width = 4, colour = 'white') {
    const spread = tag('feGaussianBlur', { in: 'SourceAlpha', stdDeviation: width / 1.7 });
    const harden = tag(
      'feComponentTransfer',
      {},
      tag('feFuncA', { type: 'linear', slope: 22, intercept: -0.7 }),
    );
    return this.pad(width + 1).#backed(spread + harden, colour, 1);
  }

  glow(radius = 8, colour = '#fff6a8') {
    const spread = tag('feGaussianBlur', { in: 'SourceAlpha', stdDeviation: radius / 2.2 });
    const strengthen = tag('feComponentTransfer', {}, tag('feFuncA', { type: 'linear', slope: 1.8 }));
    return this.pad(radius).#backed(spread + strengthen, colour, 1);
  }

  shadow(depth = 3) {
    const spread = tag('feGaussianBlur', { in: 'SourceAlpha', stdDeviation: depth / 2 });
    return this.pad(depth, depth * 2).#backed(spread + tag('feOffset', { dy: depth }), 'navy', 0.35);
  }

  // Output

  /** The rendered picture, for checks: { width, height, data, at(x, y) }, where `at` gives [r, g, b, a]. */
  pixels() {
    const { width, height, data } = renderPixels(this.toSvg());
    const start = (x, y) => (Math.floor(y) * width + Math.floor(x)) * 4;
    return { width, height, data, at: (x, y) => [...data.subarray(start(x, y), start(x, y) + 4)] };
  }

  toSvg() {
    const size = [this.width, this.height].map((length) => Math.max(1, Math.round(length)));
    const { body, reach } = this.stretch(...size).#layer;
    // The renderer crashes on a group that lies two sheets' lengths away, so a cut-out gets a larger sheet.
    const [width, height] = size.map((length, i) =>
      Math.max(length, Math.ceil((reach[i + 2] - reach[i]) * 0.65)),
    );
    return tag(
      'svg',
      { xmlns: 'http://www.w3.org/2000/svg', width, height, 'data-size': size.join(' ') },
      body,
    );
  }

  #region() {
    return { x: 0, y: 0, width: this.width, height: this.height };
  }

  #grouped(attributes, definitions = '') {
    const body = definitions + tag('g', attributes, this.#layer.body);
    return new Drawing(this.width, this.height, new Layer(body, this.#layer.reach));
  }

  #filtered(steps) {
    const space = { filterUnits: 'userSpaceOnUse', 'color-interpolation-filters': 'sRGB' };
    const filter = definition('filter', { ...space, ...this.#region() }, steps);
    return this.#grouped({ filter: filter.url }, filter.markup);
  }

  #recoloured([r, g, b], added) {
    const values = `${r} 0 0 0 ${added[0]} 0 ${g} 0 0 ${added[1]} 0 0 ${b} 0 ${added[2]} 0 0 0 1 0`;
    return this.#filtered(tag('feColorMatrix', { values }));
  }

  /** In front of the shape that the filter steps make of it, painted in one colour. */
  #backed(steps, colour, opacity) {
    return this.#filtered(
      steps +
        tag('feOffset', { result: 'shape' }) +
        tag('feFlood', { 'flood-color': hex(colour), 'flood-opacity': opacity }) +
        tag('feComposite', { in2: 'shape', operator: 'in' }) +
        tag('feMerge', {}, tag('feMergeNode', {}) + tag('feMergeNode', { in: 'SourceGraphic' })),
    );
  }
}

function inkBox({ width, height, data }) {
  let [left, top, right, bottom] = [width, height, 0, 0];
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      if (data[(y * width + x) * 4 + 3] < FAINTEST_VISIBLE_ALPHA) continue;
      left = Math.min(left, x);
      top = Math.min(top, y);
      right = Math.max(right, x + 1);
      bottom = y + 1;
    }
  }
  if (right === 0) throw new Error('an empty drawing cannot be trimmed');
  return [left, top, right, bottom];
}
