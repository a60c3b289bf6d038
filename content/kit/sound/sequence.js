/** Silence, for use inside a sequence. */
export function pause(seconds) {
  if (!(seconds > 0)) throw new Error(`a pause cannot last ${seconds} seconds`);
  return { kind: 'pause', seconds };
}

/** Sounds one after another, each at its own loudness and with no gap unless a pause makes one. */
export function sequence(...sounds) {
  const parts = sounds.flat();
  if (parts.length === 0 || !parts.every((part) => part?.kind)) {
    throw new Error('a sequence is made of sound recipes');
  }
  return { kind: 'sequence', parts };
}
