// What a theme draws on: a sheet 480 high and as wide as the picture's proportions ask, with its own chance.
import { times } from '../../lists.js';
import { seededRandom } from '../../random.js';
import { lighten } from '../colour.js';
import { circle, curve, line, path, rect, sparkle } from '../shapes.js';

export const SHEET_HEIGHT = 480;

export class Sheet {
  height = SHEET_HEIGHT;

  /** `horizon` is the y at which the ground or the floor begins; `colour` is the caller's wish, if any. */
  constructor({ width, horizon, seed, colour }) {
    Object.assign(this, { width, horizon, colour, random: seededRandom(seed) });
    this.mirrored = this.random.chance(0.5);
  }

  /** The y at a fraction of the way from the horizon down to the bottom edge. */
  depth(fraction) {
    return this.horizon + (this.height - this.horizon) * fraction;
  }

  /** The x at `distance` from one side or, if negative, from the other. The seed says which is which. */
  side(distance) {
    const inset = Math.abs(distance) * Math.min(1, this.width / 800);
    return distance < 0 === this.mirrored ? inset : this.width - inset;
  }

  /** The caller's colour, or else one of the theme's. */
  chooseColour(choices) {
    const own = this.random.pick(choices);
    return this.colour ?? own;
  }

  band(top, bottom, fill, style) {
    return rect(this.width, Math.max(1, bottom - top), fill, style).from(0, top);
  }

  /** make(x, i) at even steps across the width, and a little beyond it. */
  every(step, make) {
    return times(Math.ceil(this.width / step) + 1, (i) => make(i * step, i));
  }

  /** make(x, i) at uneven places, on average `step` apart. */
  along(step, make) {
    const count = Math.max(1, Math.round(this.width / step));
    return times(count, (i) => make(((i + this.random.between(0.12, 0.88)) * this.width) / count, i));
  }

  /** The drawings of make(i), strewn between two heights. */
  strew(step, top, bottom, make) {
    return this.along(step, (x, i) => make(i).at(x, this.random.between(top, bottom)));
  }

  /** A rolling line about the height `y`: its `yAt(x)`, and `fill(colours)` for the land below it. */
  ridge(y, swell, wavelength = 620) {
    const [first, second] = times(2, () => this.random.between(0, 2 * Math.PI));
    const yAt = (x) => {
      const angle = (2 * Math.PI * x) / wavelength;
      return y + swell * (0.75 * Math.sin(angle + first) + 0.25 * Math.sin(angle * 1.9 + second));
    };
    const crest = curve(this.every(Math.min(40, wavelength / 8), (x) => [x, Number(yAt(x).toFixed(1))]));
    const fill = (colours, style) => path(`${crest}V${this.height + 1}H0Z`, colours, style);
    const edge = (colour, width, style) => line(crest, colour, width, style);
    const hill = (top, bottom) => [fill([top, bottom]), edge(lighten(top, 0.3), 3)];
    return { yAt, fill, edge, hill };
  }

  /** A row of round tops, for distant woods or a bank of cloud. */
  billows(y, size, fill) {
    const tops = this.every(size * 0.55, (x) =>
      circle(size * this.random.between(0.75, 1.3), fill).at(x, y + this.random.between(-0.15, 0.2) * size),
    );
    return [tops, this.band(y, this.height, fill)];
  }

  stars(bottom) {
    const { between, pick } = this.random;
    const colours = ['white', '#fff2b0', '#cfe0ff'];
    return [
      this.strew(9, 0, bottom, () => circle(between(1.2, 3.2), pick(colours), { opacity: between(0.4, 1) })),
      this.strew(70, 10, bottom * 0.85, () => sparkle(between(8, 19), pick(colours))),
    ];
  }
}
