// The palette. Wherever the kit takes a colour, it takes one of these names or '#rrggbb'.

const TONES = {
  red: { light: '#ff9483', main: '#f4533f', dark: '#ad2b20' },
  orange: { light: '#ffc070', main: '#ff8c21', dark: '#b85508' },
  yellow: { light: '#ffe580', main: '#ffbe26', dark: '#b9740a' },
  green: { light: '#a8e566', main: '#54b72f', dark: '#2d7a1c' },
  teal: { light: '#7fe8d8', main: '#1fb8ab', dark: '#0d746f' },
  blue: { light: '#86d2ff', main: '#2e9be8', dark: '#17609f' },
  purple: { light: '#cda5ff', main: '#975fe6', dark: '#5d35a3' },
  pink: { light: '#ffaed2', main: '#f763a3', dark: '#ad2f69' },
  brown: { light: '#dca76c', main: '#a96d38', dark: '#68401d' },
  grey: { light: '#d0d8e4', main: '#93a1b7', dark: '#586479' },
  navy: { light: '#5468b0', main: '#2c3a78', dark: '#171f4a' },
  cream: { light: '#fffefa', main: '#fff6e0', dark: '#dfb377' },
  ink: { light: '#86603c', main: '#5a3714', dark: '#35200a' },
  white: { light: '#ffffff', main: '#ffffff', dark: '#9fb0c4' },
  black: { light: '#555a66', main: '#22242b', dark: '#000000' },
};

/** The cheerful colours, in an order in which neighbours differ well. */
export const BRIGHT = ['red', 'yellow', 'green', 'blue', 'purple', 'orange', 'teal', 'pink'];

/** A colour as '#rrggbb'. */
export function hex(colour) {
  if (Object.hasOwn(TONES, colour)) return TONES[colour].main;
  if (/^#[0-9a-f]{6}$/i.test(colour)) return colour;
  if (/^#[0-9a-f]{3}$/i.test(colour)) return colour.replace(/\w/g, '$&$&');
  throw new Error(`unknown colour "${colour}": use #rrggbb or one of ${Object.keys(TONES).join(', ')}`);
}

/** Red, green and blue, from 0 to 255. */
export function channels(colour) {
  return [1, 3, 5].map((start) => parseInt(hex(colour).slice(start, start + 2), 16));
}

export function mix(from, to, amount = 0.5) {
  const target = channels(to);
  const mixed = channels(from).map((value, i) => Math.round(value + (target[i] - value) * amount));
  return `#${mixed.map((value) => value.toString(16).padStart(2, '0')).join('')}`;
}

export const lighten = (colour, amount = 0.35) => mix(colour, 'white', amount);
export const darken = (colour, amount = 0.3) => mix(colour, '#1c1030', amount);

/** A colour with its highlight and its shade: { light, main, dark }. */
export function tone(colour) {
  return TONES[colour] ?? { light: lighten(colour, 0.4), main: hex(colour), dark: darken(colour, 0.38) };
}

/** The fill behind dark text, and the fill behind white text. */
export const CREAM_FILL = ['#fffefa', '#fff4da'];
export const NAVY_FILL = ['#46589f', 'navy'];
