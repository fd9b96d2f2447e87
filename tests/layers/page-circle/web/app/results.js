import { caseOf } from './entries.js';

export function markStale() { return caseOf; }
