// The page's texts: the entries' labels and defaults, the results' labels.

// [option, label, default, help key]; a select has its items from the core.
export const ENERGY_COMMON = [
  ['days-per-year', 'Days of use per year (default 365)'],
  ['unit-efficiency', "The unit's efficiency (default 1)"],
  ['energy-price', 'Energy price per kWh'],
  ['currency', 'Currency'],
  ['unit-price', "The unit's price with its installation"],
  ['co2-per-kwh', 'CO2 of the mains (g/kWh)'],
  ['chopper-voltage', "A braking resistor's switch-on voltage (V)"],
];

export const FIELDS = {
  'simple-setting': [['voltage', 'Voltage(V)', '', null, 'voltages'], ['condition', 'condition', '', null, 'conditions']],
  'simple-application': [
    ['current', 'Current(A)'], ['temperature', 'Temperature(℃)'], ['time', 'Working time-t(sec)'],
    ['period', 'Period-T(sec)'], ['continuous', 'Continuous', false, null, 'checkbox'],
  ],
  'simple-energy': [['hours-per-year', 'Operating hours per year'], ...ENERGY_COMMON],
  'elevator-setting': [
    ['suspension', 'suspension ratio', '', null, 'suspensions'], ['max-load', 'Max. load(kg)'],
    ['car-weight', 'Elevator weight(kg)'], ['weighting', 'Weighting coefficient', '0.5', 'weighting'],
    ['speed', 'Speed(m/min)'], ['cable-diameter', 'Cable diameter(m)'],
    ['me-efficiency', 'ME efficiency', '0.9', 'me-efficiency'],
  ],
  'elevator-motor': [
    ['inertia', 'Inertia(kg-m^2)', '', 'inertia'], ['reduction-ratio', 'Reduction ratio', '', 'reduction-ratio'],
    ['motor-efficiency', 'Motor efficiency', '0.8'],
  ],
  'elevator-application': [
    ['voltage', 'Zun Voltage(V)', '', null, 'voltages'], ['vfd-voltage', 'VFD Voltage(V)', '', 'vfd-voltage'],
    ['pf-motor', 'Power factor(Moter)', '0.8', 'pf-motor'], ['pf-generator', 'Power factor(Generator)', '0.8', 'pf-generator'],
    ['source-voltage', 'Source coltage(V)'], ['vfd-efficiency', 'VFD efficiency', '0.9'],
    ['t1', 'T1(sec)'], ['t2', 'T2(sec)'], ['t3', 'T3(sec)'], ['t4', 'T4(sec)'],
  ],
  'elevator-energy': [
    ['usage-category', 'Usage category 1 to 6 (ISO 25745-2)'], ['trips-per-day', 'Trips per day'],
    ['car-load', 'Average car load (% of max. load)'], ...ENERGY_COMMON,
  ],
};

export const ENTRY_OPTIONS = {
  simple: ['current', 'temperature', 'time', 'period'],
  elevator: ['max-load', 'car-weight', 'weighting', 'speed', 'cable-diameter', 'me-efficiency', 'inertia',
    'reduction-ratio', 'motor-efficiency', 'vfd-voltage', 'pf-motor', 'pf-generator', 'source-voltage',
    'vfd-efficiency', 't1', 't2', 't3', 't4'],
};

export const ENERGY_OPTIONS = {
  simple: FIELDS['simple-energy'].map((f) => f[0]),
  elevator: FIELDS['elevator-energy'].map((f) => f[0]),
};

export const RESULTS = {
  simple: [
    ['duty_text', 'Duty (%ED)'], ['model', 'ZUN.'], ['time_index', 'Time index'],
    ['permissible_current', 'Permissible current (%)'], ['temperature_factor', 'Temperature factor'],
    ['temperature_text', 'Temperature used (℃)'], ['unit_current', 'Unit AC current (A)'],
    ['selection_current', 'Selection current (A)'],
  ],
  elevator: [
    ['torque_text', 'Motor demand torque(kg-m)'], ['max_torque_text', 'Max. motor torque(kg-m)'],
    ['motor_speed_text', 'Motor demand speed(RPM)'], ['weighting_text', 'Weighting coefficient used'],
    ['pattern', 'Feedback pattern'], ['working_time', 'Working time (s)'], ['duty', 'Duty (%ED)'],
    ['equivalent_current', 'Equivalent current (A)'], ['selection_current', 'Selection current (A)'],
    ['energy_per_round_trip', 'Energy per round trip (J)'], ['model', 'ZUN.'],
  ],
};
