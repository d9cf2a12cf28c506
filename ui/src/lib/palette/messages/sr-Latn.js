// Texts of the command palette (Serbian, Latin script).
export default {
  title: 'Komande',
  placeholder: 'Unesite komandu…',
  empty: 'Nema odgovarajuće komande',
  entries: {
    toggleCopilot: 'Prikaži/sakrij Copilot',
    tutorMode: 'Copilot: režim Tutor',
    openTutor: 'Otvori Tutor protočne citometrije',
    quiz: 'Kviz iz protočne citometrije',
    generateReport: 'Napravi AI izveštaj',
    dataCheck: 'Proveri kvalitet podataka',
    batchInsights: 'Grupni uvidi'
  }
};
