import { kept } from './helpers.js';

export const shown = kept;
