/** The whole numbers from `first` to `last`, both included. */
export function range(first, last) {
  return times(last - first + 1, (i) => first + i);
}

/** [make(0), make(1), ... make(count - 1)] */
export function times(count, make) {
  return Array.from({ length: count }, (_, i) => make(i));
}

/** Item `index` of a list that repeats for ever. */
export function cycle(items, index) {
  return items[index % items.length];
}
