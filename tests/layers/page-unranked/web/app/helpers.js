import { state } from './store.js';

export const kept = state;
