// The pieces that synthesised sounds are made of. A layer lasts `seconds` and glides through `hertz`.
// Its options: `at` (start), `gain`, `attack` (seconds), `decay` (0 holds, 4 dies away, 8 is a tap) and
// `wobble` ([times a second, depth]).

const withPartials = (ratios, gains) => (seconds, hertz, options) => ({
  seconds,
  hertz: [hertz].flat(),
  partials: ratios.map((ratio, index) => [ratio, gains[index]]),
  ...options,
});

export const tone = withPartials([1, 2], [1, 0.12]);
export const reed = withPartials([1, 2, 3, 4, 5], [1, 0.35, 0.4, 0.12, 0.12]);
export const bell = withPartials([1, 2, 2.76, 5.4], [1, 0.3, 0.22, 0.05]);
export const wood = withPartials([1, 2.57, 4.1], [1, 0.4, 0.15]);

/** A band of noise; a `noise` of 0.2 is narrow and whistles, 1 is wide. */
export const hiss = (seconds, hertz, options) => ({ seconds, hertz: [hertz].flat(), noise: 0.8, ...options });

/** `count` copies of some layers, one every `seconds`. */
export function repeated(count, seconds, ...layers) {
  const copy = (_, index) => layers.map((layer) => ({ ...layer, at: (layer.at ?? 0) + index * seconds }));
  return Array.from({ length: count }, copy).flat();
}

/** A layer for each frequency, one every `seconds`. */
export function steps(frequencies, seconds, makeLayer) {
  return frequencies.map((hertz, index) => ({ ...makeLayer(hertz), at: index * seconds }));
}

export const synth = (...layers) => ({ kind: 'synth', layers: layers.flat() });
