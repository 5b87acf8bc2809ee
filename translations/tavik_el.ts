<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="it_IT">
<context>
    <name>BoardSide</name>
    <message>
        <location filename="../sampling/boardside.cpp" line="50"/>
        <source>COM%1 (centralina)</source>
        <translation>COM%1 (κεντρική μονάδα)</translation>
    </message>
    <message>
        <location filename="../sampling/boardside.cpp" line="61"/>
        <source>COM%1 (unità scarti)</source>
        <translation>COM%1 (μονάδα απορρίψεων)</translation>
    </message>
    <message>
        <location filename="../sampling/boardside.cpp" line="65"/>
        <source>COM%1 (lettore barcode)</source>
        <translation>COM%1 (αναγνώστης γραμμωτού κώδικα)</translation>
    </message>
</context>
<context>
    <name>CloseJournal</name>
    <message>
        <location filename="../export/closejournal.cpp" line="47"/>
        <source>la tabella chiusure non c&apos;è più</source>
        <translation>ο πίνακας chiusure δεν υπάρχει πλέον</translation>
    </message>
    <message>
        <location filename="../export/closejournal.cpp" line="62"/>
        <source>La tabella chiusure non accetta la modifica: %1</source>
        <translation>Ο πίνακας chiusure δεν δέχεται την αλλαγή: %1</translation>
    </message>
</context>
<context>
    <name>ConfigBackup</name>
    <message>
        <location filename="../export/backup.cpp" line="85"/>
        <source>Selezionare un file nella Directory dove salvare i dati</source>
        <translation>Επιλέξτε ένα αρχείο στον φάκελο όπου θα αποθηκευτούν τα δεδομένα</translation>
    </message>
    <message>
        <location filename="../export/backup.cpp" line="118"/>
        <source>Impossibile scrivere il file %1: %2</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου %1: %2</translation>
    </message>
    <message>
        <location filename="../export/backup.cpp" line="121"/>
        <source>Salvataggio effettuato!</source>
        <translation>Η αποθήκευση ολοκληρώθηκε!</translation>
    </message>
    <message>
        <location filename="../export/backup.cpp" line="128"/>
        <source>apriil file di configurazione</source>
        <translation>άνοιγμα του αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <location filename="../export/backup.cpp" line="130"/>
        <source>Configurazione (%1);;Tutti i file (*)</source>
        <translation>Διαμόρφωση (%1);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <location filename="../export/backup.cpp" line="141"/>
        <source>Impossibile leggere il file %1: %2</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου %1: %2</translation>
    </message>
    <message>
        <location filename="../export/backup.cpp" line="151"/>
        <source>Ripristino effettuato!</source>
        <translation>Η επαναφορά ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source>Ripristino annullato, nessun valore è stato scritto: riga %1, &apos;%2&apos; non è un numero intero (%3)</source>
        <translation>Η επαναφορά ακυρώθηκε, δεν γράφτηκε καμία τιμή: γραμμή %1, το &apos;%2&apos; δεν είναι ακέραιος αριθμός (%3)</translation>
    </message>
    <message>
        <source>Ripristino annullato, nessun valore è stato scritto: riga %1, %2</source>
        <translation>Η επαναφορά ακυρώθηκε, δεν γράφτηκε καμία τιμή: γραμμή %1, %2</translation>
    </message>
    <message>
        <source>Nessun valore della configurazione da salvare: il file %1 non è stato scritto</source>
        <translation>Καμία τιμή διαμόρφωσης για αποθήκευση: το αρχείο %1 δεν γράφτηκε</translation>
    </message>
    <message>
        <source>La cartella %1 non esiste: il file %2 non è stato scritto</source>
        <translation>Ο φάκελος %1 δεν υπάρχει: το αρχείο %2 δεν γράφτηκε</translation>
    </message>
    <message>
        <source>La cartella %1 non esiste: nessun valore è stato ripristinato</source>
        <translation>Ο φάκελος %1 δεν υπάρχει: δεν επαναφέρθηκε καμία τιμή</translation>
    </message>
    <message>
        <source>Ripristino annullato, nessun valore è stato scritto: %1</source>
        <translation>Η επαναφορά ακυρώθηκε, δεν γράφτηκε καμία τιμή: %1</translation>
    </message>
    <message>
        <source>il file è troncato (l&apos;ultima riga, %1, non è completa)</source>
        <translation>το αρχείο είναι κομμένο (η τελευταία γραμμή, %1, δεν είναι πλήρης)</translation>
    </message>
    <message>
        <source>la riga %1 viene dopo la fine del file</source>
        <translation>η γραμμή %1 βρίσκεται μετά το τέλος του αρχείου</translation>
    </message>
    <message>
        <source>la riga di fine (riga %1) non è valida</source>
        <translation>η γραμμή τέλους (γραμμή %1) δεν είναι έγκυρη</translation>
    </message>
    <message>
        <source>il file è troncato (manca la riga di fine)</source>
        <translation>το αρχείο είναι κομμένο (λείπει η γραμμή τέλους)</translation>
    </message>
    <message>
        <source>il file non è completo (%1 valori invece di %2)</source>
        <translation>το αρχείο δεν είναι πλήρες (%1 τιμές αντί για %2)</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <location filename="../config/configuration.cpp" line="38"/>
        <source>&apos;%1&apos; non è un valore valido (%2): ci vuole un testo o un numero intero</source>
        <translation>Το &apos;%1&apos; δεν είναι έγκυρη τιμή (%2): απαιτείται κείμενο ή ακέραιος αριθμός</translation>
    </message>
    <message>
        <location filename="../config/configuration.cpp" line="45"/>
        <source>&apos;%1&apos; è troppo grande (%2): al massimo %3</source>
        <translation>Το &apos;%1&apos; είναι πολύ μεγάλο (%2): το πολύ %3</translation>
    </message>
    <message>
        <location filename="../config/configuration.cpp" line="60"/>
        <location filename="../config/configuration.cpp" line="77"/>
        <source>&apos;%1&apos; non è un valore intero valido (%2)</source>
        <translation>Το &apos;%1&apos; δεν είναι έγκυρος ακέραιος αριθμός (%2)</translation>
    </message>
</context>
<context>
    <name>EndOfLot</name>
    <message>
        <location filename="../export/endoflot.cpp" line="118"/>
        <source>l&apos;archivio è occupato da un&apos;altra stazione</source>
        <translation>το αρχείο χρησιμοποιείται από άλλο σταθμό</translation>
    </message>
    <message>
        <location filename="../export/endoflot.cpp" line="119"/>
        <source>l&apos;archivio non ha risposto</source>
        <translation>το αρχείο δεν απάντησε</translation>
    </message>
    <message>
        <location filename="../export/endoflot.cpp" line="132"/>
        <source>La bolla non è stata chiusa: %1. La partita resta nella centralina.</source>
        <translation>Το δελτίο δεν έκλεισε: %1. Η παρτίδα παραμένει στην κεντρική μονάδα.</translation>
    </message>
    <message>
        <location filename="../export/endoflot.cpp" line="136"/>
        <source>La chiusura sarà ritentata fra %1 secondi; F9 la ritenta subito.</source>
        <translation>Το κλείσιμο θα επαναληφθεί σε %1 δευτερόλεπτα· το F9 το επαναλαμβάνει αμέσως.</translation>
    </message>
    <message>
        <location filename="../export/endoflot.cpp" line="138"/>
        <source>Premere F9 per ritentarla.</source>
        <translation>Πατήστε F9 για να επαναλάβετε το κλείσιμο.</translation>
    </message>
    <message>
        <location filename="../export/endoflot.cpp" line="141"/>
        <source>Bolla non chiusa</source>
        <translation>Το δελτίο δεν έκλεισε</translation>
    </message>
    <message>
        <location filename="../export/endoflot.cpp" line="186"/>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>Η κεντρική μονάδα είναι σβηστή, παρακαλώ ανάψτε την!</translation>
    </message>
    <message>
        <location filename="../export/endoflot.cpp" line="195"/>
        <source>l&apos;archivio non si può leggere (%1)</source>
        <translation>το αρχείο δεν μπορεί να διαβαστεί (%1)</translation>
    </message>
    <message>
        <location filename="../export/endoflot.cpp" line="201"/>
        <source>i totali finali non sono stati letti per intero (%1)</source>
        <translation>τα τελικά σύνολα δεν διαβάστηκαν πλήρως (%1)</translation>
    </message>
    <message>
        <location filename="../export/endoflot.cpp" line="230"/>
        <location filename="../export/endoflot.cpp" line="310"/>
        <source>la bolla non è stata archiviata (%1)</source>
        <translation>το δελτίο δεν αρχειοθετήθηκε (%1)</translation>
    </message>
    <message>
        <location filename="../export/endoflot.cpp" line="264"/>
        <source>la centralina non ha accettato l&apos;azzeramento</source>
        <translation>η κεντρική μονάδα δεν δέχτηκε τον μηδενισμό</translation>
    </message>
    <message>
        <location filename="../export/endoflot.cpp" line="411"/>
        <source>Stampa non inviata</source>
        <translation>Η εκτύπωση δεν στάλθηκε</translation>
    </message>
    <message>
        <source>Esportazione in attesa, bolla %1</source>
        <translation>Εξαγωγή σε αναμονή, δελτίο %1</translation>
    </message>
    <message>
        <source>manca il numero della bolla: scriverlo nel campo Bolla (o con F3) e premere F9, o attendere il nuovo tentativo</source>
        <translation>λείπει ο αριθμός του δελτίου: γράψτε τον στο πεδίο Δελτίο (ή με F3) και πατήστε F9, ή περιμένετε τη νέα προσπάθεια</translation>
    </message>
    <message>
        <source>Stampa non inviata: %1. Controllare che il programma del server di stampa sia avviato e che la sua porta sia quella delle impostazioni (sezione printserver)</source>
        <translation>Η εκτύπωση δεν στάλθηκε: %1. Ελέγξτε ότι το πρόγραμμα του διακομιστή εκτύπωσης τρέχει και ότι η θύρα του είναι αυτή των ρυθμίσεων (ενότητα printserver)</translation>
    </message>
    <message>
        <source>Bolla %1 archiviata, esportata in %2, stampa inviata</source>
        <translation>Δελτίο %1 αρχειοθετήθηκε, εξήχθη στο %2, η εκτύπωση στάλθηκε</translation>
    </message>
    <message>
        <source>Bolla %1 archiviata, esportata in %2</source>
        <translation>Δελτίο %1 αρχειοθετήθηκε, εξήχθη στο %2</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <location filename="../export/exportcommands.cpp" line="59"/>
        <source>Esporta le bolle trovate</source>
        <translation>Εξαγωγή των δελτίων που βρέθηκαν</translation>
    </message>
    <message>
        <location filename="../export/exportcommands.cpp" line="62"/>
        <source>Testo per AS400 (*.txt)</source>
        <translation>Κείμενο για AS400 (*.txt)</translation>
    </message>
    <message>
        <location filename="../export/exportcommands.cpp" line="82"/>
        <source>Il programma di aggiornamento %1 non si avvia: la stazione resta aperta</source>
        <translation>Το πρόγραμμα ενημέρωσης %1 δεν ξεκινά: ο σταθμός παραμένει ανοιχτός</translation>
    </message>
    <message>
        <location filename="../export/exportcommands.cpp" line="89"/>
        <source>Vuoi esportare i dati verso AS400 ?</source>
        <translation>Θέλετε να εξαγάγετε τα δεδομένα προς το AS400;</translation>
    </message>
    <message>
        <location filename="../export/exportcommands.cpp" line="116"/>
        <source>Lettura dei totali</source>
        <translation>Ανάγνωση συνόλων</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <location filename="../base/fields.cpp" line="21"/>
        <source>Salva</source>
        <translation>Αποθήκευση</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <location filename="../app/languages.cpp" line="155"/>
        <source>Lingua</source>
        <translation>Γλώσσα</translation>
    </message>
</context>
<context>
    <name>LotArchive</name>
    <message>
        <location filename="../lots/lotarchive.cpp" line="89"/>
        <source> &lt;nuovo produttore&gt;</source>
        <translation> &lt;νέος παραγωγός&gt;</translation>
    </message>
    <message>
        <location filename="../lots/lotarchive.cpp" line="185"/>
        <source>&apos;%1&apos; non è un valore intero valido per il campo %2</source>
        <translation>Το &apos;%1&apos; δεν είναι έγκυρος ακέραιος αριθμός για το πεδίο %2</translation>
    </message>
    <message>
        <location filename="../lots/lotarchive.cpp" line="190"/>
        <source>La bolla non ha una data valida</source>
        <translation>Το δελτίο δεν έχει έγκυρη ημερομηνία</translation>
    </message>
</context>
<context>
    <name>LotEditor</name>
    <message>
        <location filename="../lots/loteditor.cpp" line="96"/>
        <source>Archivio Programmi Vuoto, Rilavorazione impossibile.</source>
        <translation>Το αρχείο προγραμμάτων είναι κενό, η επανεπεξεργασία δεν είναι δυνατή.</translation>
    </message>
    <message>
        <location filename="../lots/loteditor.cpp" line="98"/>
        <source>Caricamento Programma </source>
        <translation>Φόρτωση προγράμματος </translation>
    </message>
    <message>
        <location filename="../lots/loteditor.cpp" line="98"/>
        <source>Numero Programmi</source>
        <translation>Αριθμός προγραμμάτων</translation>
    </message>
    <message>
        <location filename="../lots/loteditor.cpp" line="99"/>
        <source>Programma dell archivio INESISTENTE, selezionarne uno dalla lista.</source>
        <translation>Πρόγραμμα ΑΝΥΠΑΡΚΤΟ στο αρχείο, επιλέξτε ένα από τη λίστα.</translation>
    </message>
</context>
<context>
    <name>LotExport</name>
    <message>
        <location filename="../export/expfildata.cpp" line="128"/>
        <source>La cartella di esportazione %1 (%2) non esiste: i dati per l&apos;AS400 non sono stati esportati</source>
        <translation>Ο φάκελος εξαγωγής %1 (%2) δεν υπάρχει: τα δεδομένα για το AS400 δεν εξήχθησαν</translation>
    </message>
    <message>
        <location filename="../export/expfildata.cpp" line="138"/>
        <source>Il file %1 non è stato scritto: %2</source>
        <translation>Το αρχείο %1 δεν γράφτηκε: %2</translation>
    </message>
    <message>
        <location filename="../export/expfildata.cpp" line="74"/>
        <source>La bolla %1 contiene il carattere %2 in %3, che il file per l&apos;AS400 non può contenere</source>
        <translation>Το δελτίο %1 περιέχει τον χαρακτήρα %2 στο %3, που το αρχείο για το AS400 δεν μπορεί να περιέχει</translation>
    </message>
    <message>
        <location filename="../export/expfildata.cpp" line="191"/>
        <source>... e altre %1</source>
        <translation>... και %1 ακόμη</translation>
    </message>
    <message>
        <location filename="../export/expfildata.cpp" line="192"/>
        <source>Il file %1 è stato scritto senza le bolle che non può contenere:
%2</source>
        <translation>Το αρχείο %1 γράφτηκε χωρίς τα δελτία που δεν μπορεί να περιέχει:
%2</translation>
    </message>
    <message>
        <source>Nessun nome libero per il file della bolla da %1.txt in %2</source>
        <translation>Κανένα ελεύθερο όνομα για το αρχείο του δελτίου από %1.txt στο %2</translation>
    </message>
</context>
<context>
    <name>Lots</name>
    <message>
        <location filename="../lots/lots.cpp" line="21"/>
        <source>&apos;%1&apos; non è un valore intero valido</source>
        <translation>Το &apos;%1&apos; δεν είναι έγκυρος ακέραιος αριθμός</translation>
    </message>
    <message>
        <location filename="../lots/lots.cpp" line="83"/>
        <source>Nuova Bolla N:</source>
        <translation>Νέο δελτίο αρ.:</translation>
    </message>
    <message>
        <location filename="../lots/lots.cpp" line="91"/>
        <source>La bolla è stata registrata con il numero %1: il numero %2 è stato preso nel frattempo</source>
        <translation>Το δελτίο καταχωρίστηκε με τον αριθμό %1: ο αριθμός %2 δόθηκε στο μεταξύ</translation>
    </message>
    <message>
        <location filename="../lots/lots.cpp" line="148"/>
        <source>La bolla %1 non è più in archivio</source>
        <translation>Το δελτίο %1 δεν υπάρχει πλέον στο αρχείο</translation>
    </message>
    <message>
        <location filename="../lots/lots.cpp" line="152"/>
        <source>Modifica Bolla N:</source>
        <translation>Τροποποίηση δελτίου αρ.:</translation>
    </message>
    <message>
        <location filename="../lots/lots.cpp" line="173"/>
        <source>Cancellazione non possibile, Bolla precedente in corso.</source>
        <translation>Η διαγραφή δεν είναι δυνατή, προηγούμενο δελτίο σε εξέλιξη.</translation>
    </message>
    <message>
        <location filename="../lots/lots.cpp" line="176"/>
        <source>Cancellare archivio Bolle? non sarà possibile recuperarlo.</source>
        <translation>Διαγραφή του αρχείου δελτίων; Δεν θα είναι δυνατή η ανάκτησή του.</translation>
    </message>
    <message>
        <location filename="../lots/lots.cpp" line="182"/>
        <source>Archivio Bolle cancellato!</source>
        <translation>Το αρχείο δελτίων διαγράφηκε!</translation>
    </message>
    <message>
        <location filename="../lots/lots.cpp" line="202"/>
        <source>La data iniziale viene dopo quella finale</source>
        <translation>Η αρχική ημερομηνία είναι μετά την τελική</translation>
    </message>
    <message>
        <location filename="../lots/lots.cpp" line="208"/>
        <source>&lt;nuovo produttore&gt;</source>
        <translation>&lt;νέος παραγωγός&gt;</translation>
    </message>
    <message>
        <location filename="../lots/lots.cpp" line="269"/>
        <source>Il produttore è stato registrato con il numero %1: il numero %2 è stato preso nel frattempo</source>
        <translation>Ο παραγωγός καταχωρίστηκε με τον αριθμό %1: ο αριθμός %2 δόθηκε στο μεταξύ</translation>
    </message>
    <message>
        <source>Il produttore ha bisogno di un nome: scriverlo prima di salvare</source>
        <translation>Ο παραγωγός χρειάζεται όνομα: γράψτε το πριν από την αποθήκευση</translation>
    </message>
</context>
<context>
    <name>MainCycle</name>
    <message>
        <location filename="../sampling/maincycle.cpp" line="53"/>
        <source>Trasf. =%1 %</source>
        <translation>Μεταφ. =%1 %</translation>
    </message>
    <message>
        <location filename="../sampling/maincycle.cpp" line="57"/>
        <source>Trasf. interrotto (%1 %)</source>
        <translation>Μεταφ. διακόπηκε (%1 %)</translation>
    </message>
    <message>
        <location filename="../sampling/maincycle.cpp" line="79"/>
        <source>0 - Centralina off </source>
        <translation>0 - Κεντρική μονάδα εκτός </translation>
    </message>
    <message>
        <location filename="../sampling/maincycle.cpp" line="230"/>
        <source>set Encoder orario</source>
        <translation>Κωδικοποιητής δεξιόστροφα</translation>
    </message>
    <message>
        <location filename="../sampling/maincycle.cpp" line="231"/>
        <source>set Encoder antiorario</source>
        <translation>Κωδικοποιητής αριστερόστροφα</translation>
    </message>
</context>
<context>
    <name>Producers</name>
    <message>
        <location filename="../lots/producerarchive.cpp" line="77"/>
        <source>Il produttore %1 non è più in archivio</source>
        <translation>Ο παραγωγός %1 δεν υπάρχει πλέον στο αρχείο</translation>
    </message>
</context>
<context>
    <name>ProgramCommands</name>
    <message>
        <location filename="../programs/programcommands.cpp" line="13"/>
        <source>Modifica programma N. </source>
        <translation>Τροποποίηση προγράμματος αρ. </translation>
    </message>
    <message>
        <location filename="../programs/programcommands.cpp" line="76"/>
        <source> Cancella Programma </source>
        <translation> Διαγραφή προγράμματος </translation>
    </message>
    <message>
        <location filename="../programs/programcommands.cpp" line="82"/>
        <source>&apos;%1&apos; non è un valore intero valido</source>
        <translation>Το &apos;%1&apos; δεν είναι έγκυρος ακέραιος αριθμός</translation>
    </message>
    <message>
        <location filename="../programs/programcommands.cpp" line="84"/>
        <source>Il programma è quello corrente; non è possibile cancellarlo!</source>
        <translation>Είναι το τρέχον πρόγραμμα· δεν μπορεί να διαγραφεί!</translation>
    </message>
</context>
<context>
    <name>Programs</name>
    <message>
        <location filename="../programs/programs.cpp" line="104"/>
        <source>&apos;%1&apos; non è un valore intero valido (peso %2 della qualità %3)</source>
        <translation>Το &apos;%1&apos; δεν είναι έγκυρος ακέραιος αριθμός (βάρος %2 της ποιότητας %3)</translation>
    </message>
    <message>
        <location filename="../programs/programs.cpp" line="131"/>
        <source>Il codice %1 è stato usato nel frattempo da un&apos;altra stazione: il programma è salvato con il codice %2.</source>
        <translation>Ο κωδικός %1 χρησιμοποιήθηκε στο μεταξύ από άλλο σταθμό: το πρόγραμμα αποθηκεύτηκε με τον κωδικό %2.</translation>
    </message>
    <message>
        <location filename="../programs/programs.cpp" line="184"/>
        <source>Il programma %1 non è presente nell&apos;archivio.</source>
        <translation>Το πρόγραμμα %1 δεν υπάρχει στο αρχείο.</translation>
    </message>
    <message>
        <location filename="../programs/programs.cpp" line="188"/>
        <source>Sono già memorizzati 99 programmi: cancellarne uno prima di crearne un altro.</source>
        <translation>Έχουν ήδη αποθηκευτεί 99 προγράμματα: διαγράψτε ένα πριν δημιουργήσετε άλλο.</translation>
    </message>
    <message>
        <location filename="../programs/programs.cpp" line="191"/>
        <source>Programma %1 non presente in archivio</source>
        <translation>Το πρόγραμμα %1 δεν υπάρχει στο αρχείο</translation>
    </message>
    <message>
        <location filename="../programs/programs.cpp" line="277"/>
        <source>Il numero di programma %1 non può essere inviato alla centralina</source>
        <translation>Ο αριθμός προγράμματος %1 δεν μπορεί να σταλεί στην κεντρική μονάδα</translation>
    </message>
    <message>
        <location filename="../programs/programs.cpp" line="279"/>
        <source>Il programma %1 non può essere inviato alla centralina: qualità %2, classe %3, %4 &apos;%5&apos; non valido (%6)</source>
        <translation>Το πρόγραμμα %1 δεν μπορεί να σταλεί στην κεντρική μονάδα: ποιότητα %2, κλάση %3, %4 &apos;%5&apos; μη έγκυρο (%6)</translation>
    </message>
    <message>
        <location filename="../programs/programs.cpp" line="298"/>
        <source>peso minimo</source>
        <translation>ελάχιστο βάρος</translation>
    </message>
    <message>
        <location filename="../programs/programs.cpp" line="298"/>
        <source>peso massimo</source>
        <translation>μέγιστο βάρος</translation>
    </message>
    <message>
        <location filename="../programs/programs.cpp" line="299"/>
        <source>ci vuole un numero intero da 0 a %1</source>
        <translation>απαιτείται ακέραιος αριθμός από 0 έως %1</translation>
    </message>
    <message>
        <location filename="../programs/programs.cpp" line="312"/>
        <source>uscita %1</source>
        <translation>έξοδος %1</translation>
    </message>
    <message>
        <location filename="../programs/programs.cpp" line="312"/>
        <source>ci vogliono due cifre</source>
        <translation>απαιτούνται δύο ψηφία</translation>
    </message>
    <message>
        <location filename="../programs/programs.cpp" line="331"/>
        <source>Il programma %1 non è presente nell&apos;archivio: non è stato inviato alla centralina.</source>
        <translation>Το πρόγραμμα %1 δεν υπάρχει στο αρχείο: δεν στάλθηκε στην κεντρική μονάδα.</translation>
    </message>
</context>
<context>
    <name>RejectUnit</name>
    <message>
        <location filename="../reject/rejectsupervision.cpp" line="7"/>
        <source>0-SCARTI off </source>
        <translation>0-ΑΠΟΡΡΙΨΕΙΣ off </translation>
    </message>
    <message>
        <location filename="../reject/rejectsupervision.cpp" line="8"/>
        <source>? - errore scarti </source>
        <translation>? - σφάλμα απορρίψεων </translation>
    </message>
    <message>
        <location filename="../reject/rejectsupervision.cpp" line="12"/>
        <source>0 - SCARTI ON </source>
        <translation>0 - ΑΠΟΡΡΙΨΕΙΣ ON </translation>
    </message>
    <message>
        <location filename="../reject/rejectsupervision.cpp" line="12"/>
        <source>1 - attesa scar.</source>
        <translation>1 - αναμονή εκφόρτωσης</translation>
    </message>
    <message>
        <location filename="../reject/rejectsupervision.cpp" line="13"/>
        <source>2 - SCARICO</source>
        <translation>2 - ΕΚΦΟΡΤΩΣΗ</translation>
    </message>
    <message>
        <location filename="../reject/rejectsupervision.cpp" line="13"/>
        <source>3 - ass. tara</source>
        <translation>3 - λήψη απόβαρου</translation>
    </message>
    <message>
        <location filename="../reject/rejectsupervision.cpp" line="14"/>
        <source>4 - tara in corso</source>
        <translation>4 - απόβαρο σε εξέλιξη</translation>
    </message>
    <message>
        <location filename="../reject/rejectsupervision.cpp" line="14"/>
        <source>5 - att. carico</source>
        <translation>5 - αναμονή φορτίου</translation>
    </message>
    <message>
        <location filename="../reject/rejectsupervision.cpp" line="15"/>
        <source>6 - Carico Sing.</source>
        <translation>6 - Απλό φορτίο</translation>
    </message>
    <message>
        <location filename="../reject/rejectsupervision.cpp" line="15"/>
        <source>7 - Ass. e Accum.</source>
        <translation>7 - Λήψη και άθροιση</translation>
    </message>
    <message>
        <location filename="../reject/rejectsupervision.cpp" line="16"/>
        <source>8 - Doppia Carico</source>
        <translation>8 - Διπλό φορτίο</translation>
    </message>
    <message>
        <location filename="../reject/rejectsupervision.cpp" line="16"/>
        <source>9 - Ass. Accum. Pos.</source>
        <translation>9 - Λήψη άθρ. θέσης</translation>
    </message>
</context>
<context>
    <name>ReportOutput</name>
    <message>
        <location filename="../reports/reportoutput.cpp" line="42"/>
        <source>la coda non accetta lavori</source>
        <translation>η ουρά δεν δέχεται εργασίες</translation>
    </message>
    <message>
        <location filename="../reports/reportoutput.cpp" line="43"/>
        <source>la stampante è ferma</source>
        <translation>ο εκτυπωτής είναι σταματημένος</translation>
    </message>
    <message>
        <location filename="../reports/reportoutput.cpp" line="66"/>
        <source>Impossibile scrivere il file %1</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου %1</translation>
    </message>
    <message>
        <location filename="../reports/reportoutput.cpp" line="76"/>
        <source>Nessuna stampante installata: la stampa è nel file %1</source>
        <translation>Δεν υπάρχει εγκατεστημένος εκτυπωτής: η εκτύπωση βρίσκεται στο αρχείο %1</translation>
    </message>
    <message>
        <location filename="../reports/reportoutput.cpp" line="119"/>
        <source>La stampa su %1 non è riuscita: %2</source>
        <translation>Η εκτύπωση στο %1 απέτυχε: %2</translation>
    </message>
    <message>
        <location filename="../reports/reportoutput.cpp" line="128"/>
        <source>la stampante non ha accettato il lavoro</source>
        <translation>ο εκτυπωτής δεν δέχτηκε την εργασία</translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <location filename="../reports/reports.cpp" line="90"/>
        <source>La bolla %1 non è più in archivio</source>
        <translation>Το δελτίο %1 δεν υπάρχει πλέον στο αρχείο</translation>
    </message>
    <message>
        <location filename="../reports/reports.cpp" line="117"/>
        <source>Il programma %1 della bolla %2 non è in archivio: la bolla non può essere stampata</source>
        <translation>Το πρόγραμμα %1 του δελτίου %2 δεν υπάρχει στο αρχείο: το δελτίο δεν μπορεί να εκτυπωθεί</translation>
    </message>
    <message>
        <location filename="../reports/reports.cpp" line="135"/>
        <source>errore programma in stampa</source>
        <translation>σφάλμα προγράμματος στην εκτύπωση</translation>
    </message>
    <message>
        <location filename="../reports/reports.cpp" line="144"/>
        <source>Non ci sono totali della bolla in corso da stampare</source>
        <translation>Δεν υπάρχουν σύνολα του τρέχοντος δελτίου για εκτύπωση</translation>
    </message>
    <message>
        <location filename="../reports/reports.cpp" line="220"/>
        <source>non abilitata</source>
        <translation>ανενεργή</translation>
    </message>
    <message>
        <location filename="../reports/reports.cpp" line="228"/>
        <source>destra</source>
        <translation>δεξιά</translation>
    </message>
    <message>
        <location filename="../reports/reports.cpp" line="228"/>
        <source>sinistra</source>
        <translation>αριστερά</translation>
    </message>
    <message>
        <location filename="../reports/reports.cpp" line="281"/>
        <location filename="../reports/reports.cpp" line="289"/>
        <source> Stampa Programma </source>
        <translation> Εκτύπωση προγράμματος </translation>
    </message>
    <message>
        <location filename="../reports/reports.cpp" line="281"/>
        <source>Numero  Programmi</source>
        <translation>Αριθμός προγραμμάτων</translation>
    </message>
    <message>
        <location filename="../reports/reports.cpp" line="311"/>
        <source>Il produttore %1 non ha bolle dal %2 al %3</source>
        <translation>Ο παραγωγός %1 δεν έχει δελτία από %2 έως %3</translation>
    </message>
    <message>
        <location filename="../reports/reports.cpp" line="319"/>
        <source>Stampa Installazione</source>
        <translation>Εκτύπωση εγκατάστασης</translation>
    </message>
    <message>
        <source>TARA/LINEA</source>
        <translation>ΑΠΟΒΑΡΟ/ΓΡΑΜΜΗ</translation>
    </message>
    <message>
        <source>TARA/TAZZA</source>
        <translation>ΑΠΟΒΑΡΟ/ΚΥΠΕΛΛΟ</translation>
    </message>
    <message>
        <source>TARA INC.(%1gr)</source>
        <translation>ΣΤΑΔ. ΑΠΟΒΑΡΟ (%1g)</translation>
    </message>
</context>
<context>
    <name>RunCommands</name>
    <message>
        <source>la stazione si chiude</source>
        <translation>ο σταθμός κλείνει</translation>
    </message>
    <message>
        <location filename="../sampling/runcommands.cpp" line="27"/>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>Η κεντρική μονάδα είναι σβηστή, παρακαλώ ανάψτε την!</translation>
    </message>
    <message>
        <location filename="../sampling/runcommands.cpp" line="31"/>
        <source>I totali verranno azzerati, vuoi continuare ?</source>
        <translation>Τα σύνολα θα μηδενιστούν, θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <location filename="../sampling/runcommands.cpp" line="94"/>
        <source>la centralina è spenta</source>
        <translation>η κεντρική μονάδα είναι σβηστή</translation>
    </message>
    <message>
        <location filename="../sampling/runcommands.cpp" line="99"/>
        <source>nessuna linea verso la centralina</source>
        <translation>καμία γραμμή προς την κεντρική μονάδα</translation>
    </message>
    <message>
        <location filename="../sampling/runcommands.cpp" line="120"/>
        <source>la risposta della linea %1 non ha il formato dei totali</source>
        <translation>η απάντηση της γραμμής %1 δεν έχει τη μορφή των συνόλων</translation>
    </message>
    <message>
        <location filename="../sampling/runcommands.cpp" line="145"/>
        <source>la centralina non ha risposto</source>
        <translation>η κεντρική μονάδα δεν απάντησε</translation>
    </message>
    <message>
        <location filename="../sampling/runcommands.cpp" line="146"/>
        <source>nessuna risposta dalla linea %1</source>
        <translation>καμία απάντηση από τη γραμμή %1</translation>
    </message>
    <message>
        <location filename="../sampling/runcommands.cpp" line="154"/>
        <source>Produzione oraria = </source>
        <translation>Ωριαία παραγωγή = </translation>
    </message>
    <message>
        <location filename="../sampling/runcommands.cpp" line="177"/>
        <source>Costo: %1 EUR</source>
        <translation>Κόστος: %1 EUR</translation>
    </message>
    <message>
        <location filename="../sampling/runcommands.cpp" line="178"/>
        <source>  -  %1 EUR/Kg</source>
        <translation>  -  %1 EUR/kg</translation>
    </message>
</context>
<context>
    <name>RunMenu</name>
    <message>
        <location filename="../app/runmenu.cpp" line="30"/>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>Η κεντρική μονάδα είναι σβηστή, παρακαλώ ανάψτε την!</translation>
    </message>
    <message>
        <location filename="../app/runmenu.cpp" line="60"/>
        <source> Caricamento Programma </source>
        <translation> Φόρτωση προγράμματος </translation>
    </message>
    <message>
        <location filename="../app/runmenu.cpp" line="68"/>
        <source>&apos;%1&apos; non è un codice di programma valido</source>
        <translation>Το &apos;%1&apos; δεν είναι έγκυρος κωδικός προγράμματος</translation>
    </message>
    <message>
        <location filename="../app/runmenu.cpp" line="71"/>
        <source>Caricamento del programma %1</source>
        <translation>Φόρτωση του προγράμματος %1</translation>
    </message>
    <message>
        <location filename="../app/runmenu.cpp" line="83"/>
        <source>Non c&apos;è un programma corrente da modificare.</source>
        <translation>Δεν υπάρχει τρέχον πρόγραμμα για τροποποίηση.</translation>
    </message>
    <message>
        <location filename="../app/runmenu.cpp" line="92"/>
        <source>Modifica programma N. </source>
        <translation>Τροποποίηση προγράμματος αρ. </translation>
    </message>
    <message>
        <location filename="../app/runmenu.cpp" line="102"/>
        <source>Invio del programma alla centralina</source>
        <translation>Αποστολή του προγράμματος στην κεντρική μονάδα</translation>
    </message>
    <message>
        <location filename="../app/runmenu.cpp" line="117"/>
        <source>Azzeramento dei totali</source>
        <translation>Μηδενισμός των συνόλων</translation>
    </message>
    <message>
        <location filename="../app/runmenu.cpp" line="122"/>
        <source>Lettura dei totali</source>
        <translation>Ανάγνωση συνόλων</translation>
    </message>
    <message>
        <location filename="../app/runmenu.cpp" line="152"/>
        <source>Lettura dei totali per la stampa</source>
        <translation>Ανάγνωση συνόλων για εκτύπωση</translation>
    </message>
    <message>
        <location filename="../app/runmenu.cpp" line="162"/>
        <source>Tempi scarti</source>
        <translation>Χρόνοι απορρίψεων</translation>
    </message>
    <message>
        <location filename="../app/runmenu.cpp" line="180"/>
        <source>Fine lavorazione</source>
        <translation>Τέλος παρτίδας</translation>
    </message>
    <message>
        <location filename="../app/runmenu.cpp" line="187"/>
        <source>Allarme qualità</source>
        <translation>Συναγερμός ποιότητας</translation>
    </message>
</context>
<context>
    <name>RunningTotals</name>
    <message>
        <location filename="../sampling/runningtotals.cpp" line="116"/>
        <source>I totali della bolla in corso non sono stati salvati</source>
        <translation>Τα σύνολα του τρέχοντος δελτίου δεν αποθηκεύτηκαν</translation>
    </message>
</context>
<context>
    <name>ServiceCommands</name>
    <message>
        <location filename="../service/servicecommands.cpp" line="49"/>
        <source>Verificare che la macchina sia vuota, premere Yes per eseguire la calibrazione.</source>
        <translation>Βεβαιωθείτε ότι το μηχάνημα είναι άδειο και πατήστε Yes για βαθμονόμηση.</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="59"/>
        <location filename="../service/servicecommands.cpp" line="152"/>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>Η κεντρική μονάδα είναι σβηστή, παρακαλώ ανάψτε την!</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="72"/>
        <source>Il coefficiente della linea %1 deve essere un numero intero da 1 a 9999</source>
        <translation>Ο συντελεστής της γραμμής %1 πρέπει να είναι ακέραιος από 1 έως 9999</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="97"/>
        <source>Coefficienti di calibrazione</source>
        <translation>Συντελεστές βαθμονόμησης</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="120"/>
        <source>Il peso campione per linea deve essere da %1 a %2 grammi</source>
        <translation>Το βάρος δείγματος ανά γραμμή πρέπει να είναι από %1 έως %2 γραμμάρια</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="128"/>
        <source>Calibrazione</source>
        <translation>Βαθμονόμηση</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="140"/>
        <source>Fine calibrazione</source>
        <translation>Τέλος βαθμονόμησης</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="147"/>
        <source>Servizio</source>
        <translation>Σέρβις</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="246"/>
        <source>Test netto memorizzato</source>
        <translation>Δοκιμή αποθηκευμένου καθαρού</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="257"/>
        <location filename="../service/servicecommands.cpp" line="284"/>
        <source>Fine test</source>
        <translation>Τέλος δοκιμής</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="263"/>
        <source>Termine Memorizzato non accettato!</source>
        <translation>Το τέλος αποθηκευμένου δεν έγινε δεκτό!</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="274"/>
        <source>Test encoder</source>
        <translation>Δοκιμή κωδικοποιητή</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="301"/>
        <source>Test magneti</source>
        <translation>Δοκιμή μαγνητών</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="309"/>
        <source>Fine test magneti</source>
        <translation>Τέλος δοκιμής μαγνητών</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="314"/>
        <source>La centralina non ha spento i magneti (U000): spegnere la macchina</source>
        <translation>Η κεντρική μονάδα δεν απενεργοποίησε τους μαγνήτες (U000): σβήστε το μηχάνημα</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="339"/>
        <source>Controllo tazze</source>
        <translation>Έλεγχος κυπέλλων</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="348"/>
        <source>Fine controllo tazze</source>
        <translation>Τέλος ελέγχου κυπέλλων</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="360"/>
        <source>Attenzione! nel quadro che segue è possibile alterare il funzionamento della macchina, si vuole proseguire?</source>
        <translation>Προσοχή! Στο παράθυρο που ακολουθεί μπορεί να αλλοιωθεί η λειτουργία του μηχανήματος. Θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="377"/>
        <source>Linea %1: inizio e fine della finestra di lettura devono essere numeri da 1 a %2, l&apos;inizio minore della fine</source>
        <translation>Γραμμή %1: η αρχή και το τέλος του παραθύρου ανάγνωσης πρέπει να είναι αριθμοί από 1 έως %2, η αρχή μικρότερη από το τέλος</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="430"/>
        <location filename="../service/servicecommands.cpp" line="479"/>
        <source>Fine oscilloscopio</source>
        <translation>Τέλος παλμογράφου</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="455"/>
        <source>La linea va da 1 a 4 e la soglia da %1 a %2</source>
        <translation>Η γραμμή είναι από 1 έως 4 και το κατώφλι από %1 έως %2</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="467"/>
        <source>Oscilloscopio</source>
        <translation>Παλμογράφος</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="481"/>
        <source>Fine funzione oscilloscopio... non eseguita!</source>
        <translation>Τέλος λειτουργίας παλμογράφου... δεν εκτελέστηκε!</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="496"/>
        <source>Impossibile scrivere le tracce su %1: %2. Il salvataggio su file è stato tolto.</source>
        <translation>Δεν είναι δυνατή η εγγραφή των κυματομορφών στο %1: %2. Η αποθήκευση σε αρχείο απενεργοποιήθηκε.</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="510"/>
        <source>Reset centralina</source>
        <translation>Επαναφορά κεντρικής μονάδας</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="524"/>
        <source>La tabella tara mostra al più %1 tazze: numtazze è %2</source>
        <translation>Ο πίνακας απόβαρων δείχνει το πολύ %1 κύπελλα: numtazze είναι %2</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="534"/>
        <source>Lettura tabella tara</source>
        <translation>Ανάγνωση πίνακα απόβαρων</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <location filename="../config/settingsstore.cpp" line="50"/>
        <source>Impossibile leggere il file delle impostazioni %1: %2</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου ρυθμίσεων %1: %2</translation>
    </message>
    <message>
        <location filename="../config/settingsstore.cpp" line="57"/>
        <source>Il file delle impostazioni %1 non è valido: %2</source>
        <translation>Το αρχείο ρυθμίσεων %1 δεν είναι έγκυρο: %2</translation>
    </message>
    <message>
        <location filename="../config/settingsstore.cpp" line="60"/>
        <source>non contiene un oggetto</source>
        <translation>δεν περιέχει αντικείμενο</translation>
    </message>
    <message>
        <location filename="../config/settingsstore.cpp" line="170"/>
        <source>Il file delle impostazioni %1 non è leggibile: nessun valore è stato scritto</source>
        <translation>Το αρχείο ρυθμίσεων %1 δεν διαβάζεται: δεν γράφτηκε καμία τιμή</translation>
    </message>
    <message>
        <location filename="../config/settingsstore.cpp" line="177"/>
        <source>Il file delle impostazioni %1 non è valido e non può essere messo da parte; nessun valore è stato scritto</source>
        <translation>Το αρχείο ρυθμίσεων %1 δεν είναι έγκυρο και δεν μπορεί να παραμεριστεί· δεν γράφτηκε καμία τιμή</translation>
    </message>
    <message>
        <location filename="../config/settingsstore.cpp" line="183"/>
        <source>Il file delle impostazioni non era valido ed è stato conservato come %1</source>
        <translation>Το αρχείο ρυθμίσεων δεν ήταν έγκυρο και φυλάχτηκε ως %1</translation>
    </message>
    <message>
        <location filename="../config/settingsstore.cpp" line="202"/>
        <source>Impossibile scrivere %1: %2</source>
        <translation>Δεν είναι δυνατή η εγγραφή του %1: %2</translation>
    </message>
</context>
<context>
    <name>SetupCommands</name>
    <message>
        <location filename="../setup/setupcommands.cpp" line="38"/>
        <source>Attenzione! le modifiche apportate nel quadro che segue possono alterare il funzionamento della macchina. Si vuole proseguire?</source>
        <translation>Προσοχή! Οι αλλαγές στο παράθυρο που ακολουθεί μπορούν να αλλοιώσουν τη λειτουργία του μηχανήματος. Θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <location filename="../setup/setupcommands.cpp" line="99"/>
        <source>Riavvio linee</source>
        <translation>Επανεκκίνηση γραμμών</translation>
    </message>
    <message>
        <location filename="../setup/setupcommands.cpp" line="115"/>
        <source>Com non disponibile nel computer: %1. La stazione continua senza questa linea e riprova ad aprirla.</source>
        <translation>Η θύρα COM δεν είναι διαθέσιμη στον υπολογιστή: %1. Ο σταθμός συνεχίζει χωρίς αυτή τη γραμμή και προσπαθεί να την ανοίξει ξανά.</translation>
    </message>
    <message>
        <location filename="../setup/setupcommands.cpp" line="132"/>
        <source>Rinfresco totali</source>
        <translation>Ανανέωση συνόλων</translation>
    </message>
    <message>
        <location filename="../setup/setupcommands.cpp" line="139"/>
        <source>Directory Esportazione AS400</source>
        <translation>Φάκελος εξαγωγής AS400</translation>
    </message>
    <message>
        <location filename="../setup/setupcommands.cpp" line="141"/>
        <source>text file (*.txt)</source>
        <translation>αρχείο κειμένου (*.txt)</translation>
    </message>
</context>
<context>
    <name>Station</name>
    <message>
        <location filename="../app/station.cpp" line="170"/>
        <source>Costi del personale</source>
        <translation>Κόστος προσωπικού</translation>
    </message>
    <message>
        <location filename="../app/station.cpp" line="340"/>
        <source>Il registro eventi %1 non può essere scritto (%2): la stazione lavora senza registro</source>
        <translation>Το αρχείο καταγραφής %1 δεν μπορεί να γραφτεί (%2): ο σταθμός λειτουργεί χωρίς καταγραφή</translation>
    </message>
    <message>
        <location filename="../app/station.cpp" line="416"/>
        <source>Bolla temporanea non presente!</source>
        <translation>Δεν υπάρχει προσωρινό δελτίο!</translation>
    </message>
    <message>
        <location filename="../app/station.cpp" line="492"/>
        <source>Configurazione</source>
        <translation>Διαμόρφωση</translation>
    </message>
</context>
<context>
    <name>StationOptions</name>
    <message>
        <source>Impossibile usare la cartella dei dati %1</source>
        <translation>Δεν είναι δυνατή η χρήση του φακέλου δεδομένων %1</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1</source>
        <translation>Δεν είναι δυνατή η δημιουργία του φακέλου %1</translation>
    </message>
    <message>
        <source>L&apos;archivio %1 non esiste. Crearlo ora, vuoto?

No: la stazione parte senza archivio (le bolle non si archiviano finché l&apos;archivio non c&apos;è).</source>
        <translation>Το αρχείο %1 δεν υπάρχει. Να δημιουργηθεί τώρα, κενό;

Όχι: ο σταθμός ξεκινά χωρίς αρχείο (τα δελτία δεν αρχειοθετούνται μέχρι να υπάρξει).</translation>
    </message>
    <message>
        <location filename="../app/stationoptions.cpp" line="35"/>
        <source>Uso: campionatrice [-o] [--unattended] [--user-data] | --create-database | --database-role
  -o             centralina vecchia: linea a 9600 baud, riga di configurazione corta
                 (solo come primo parametro)
  --unattended   risponde OK o Si a ogni messaggio e finestra modale e ne scrive il
                 testo nel registro eventi e sullo standard error
  --demo         stazione di prova: una bolla chiusa senza numero di bolla prende il numero
                 DEMO e un progressivo, cosi&apos; le bolle del campione simulato si archiviano
  --create-database  crea le tabelle mancanti nel database dell&apos;alias tavikdata
                 (sezione &quot;databases&quot; delle impostazioni; senza, il file SQLite
                 tavikdata.sqlite della cartella di lavoro) ed esce
  --database-role  scrive l&apos;istruzione SQL che crea su un server PostgreSQL l&apos;utente con
                 cui la stazione accede all&apos;archivio (da passare a psql) ed esce
  --user-data    cartella di lavoro: campionatrice nella cartella dei dati dell&apos;utente
                 ($XDG_DATA_HOME, ~/.local/share), creata se manca (il menu la usa)
Installata dal pacchetto, la stazione usa sempre la cartella dei dati dell&apos;utente, comunque
avviata (anche --create-database); altrimenti, senza --user-data, la cartella corrente.
</source>
        <translation>Χρήση: campionatrice [-o] [--unattended] [--user-data] | --create-database | --database-role
  -o             παλιά κεντρική μονάδα: γραμμή στα 9600 baud, σύντομη γραμμή διαμόρφωσης
                 (μόνο ως πρώτη παράμετρος)
  --unattended   απαντά OK ή Yes σε κάθε μήνυμα και αναδυόμενο παράθυρο και γράφει το
                 κείμενο στο αρχείο καταγραφής και στην τυπική έξοδο σφαλμάτων
  --demo         σταθμός δοκιμής: ένα δελτίο που κλείνει χωρίς αριθμό παίρνει τον αριθμό
                 DEMO και έναν αύξοντα, ώστε να αρχειοθετούνται τα δελτία του προσομοιωμένου δείγματος
  --create-database  δημιουργεί τους πίνακες που λείπουν στη βάση δεδομένων του ψευδωνύμου tavikdata
                 (ενότητα &quot;databases&quot; των ρυθμίσεων· χωρίς αυτήν, το αρχείο SQLite
                 tavikdata.sqlite του φακέλου εργασίας) και τερματίζει
  --database-role  γράφει την εντολή SQL που δημιουργεί σε διακομιστή PostgreSQL τον χρήστη
                 με τον οποίο ο σταθμός προσπελαύνει το αρχείο (για το psql) και τερματίζει
  --user-data    φάκελος εργασίας: campionatrice στον φάκελο δεδομένων του χρήστη
                 ($XDG_DATA_HOME, ~/.local/share), δημιουργείται αν λείπει (το μενού τον χρησιμοποιεί)
Εγκατεστημένος από το πακέτο, ο σταθμός χρησιμοποιεί πάντα τον φάκελο δεδομένων του χρήστη,
όπως κι αν ξεκινήσει (και --create-database)· αλλιώς, χωρίς --user-data, τον τρέχοντα φάκελο.
</translation>
    </message>
    <message>
        <source>L&apos;archivio %1, usato finora da questa stazione, non c&apos;è più. La stazione parte senza archivio: le bolle non si archiviano. Rimettere il file al suo posto e riavviare; solo se è perduto, crearne uno nuovo con campionatrice --create-database.</source>
        <translation>Η αρχειοθήκη %1, που χρησιμοποιούσε ως τώρα αυτός ο σταθμός, δεν υπάρχει πια. Ο σταθμός ξεκινά χωρίς αρχειοθήκη: τα δελτία δεν αρχειοθετούνται. Επαναφέρετε το αρχείο στη θέση του και επανεκκινήστε· μόνο αν έχει χαθεί, δημιουργήστε νέο με campionatrice --create-database.</translation>
    </message>
    <message>
        <source>La stazione installata lavora nella cartella %1, ma il suo archivio è in %2, la cartella da cui è stata avviata. Spostare in %1 l&apos;archivio e gli altri file della stazione, poi riavviarla: nessun archivio vuoto è stato creato.</source>
        <translation>Ο εγκατεστημένος σταθμός δουλεύει στον φάκελο %1, αλλά η αρχειοθήκη του είναι στο %2, τον φάκελο από τον οποίο ξεκίνησε. Μετακινήστε στο %1 την αρχειοθήκη και τα άλλα αρχεία του σταθμού και επανεκκινήστε τον: δεν δημιουργήθηκε κενή αρχειοθήκη.</translation>
    </message>
</context>
<context>
    <name>TCalibrazione_Linee</name>
    <message>
        <location filename="../service/calibration.cpp" line="16"/>
        <source>Calibrazione Linee</source>
        <translation>Βαθμονόμηση γραμμών</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="18"/>
        <source>Procedura Automatica</source>
        <translation>Αυτόματη διαδικασία</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="20"/>
        <source>Peso Campione</source>
        <translation>Βάρος δείγματος</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="31"/>
        <source>Inizia</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="33"/>
        <source>Fine</source>
        <extracomment>button: ends the calibration under way (a verb)</extracomment>
        <translation>Τέλος</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="42"/>
        <source>Procedura Manuale</source>
        <translation>Χειροκίνητη διαδικασία</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="44"/>
        <source>Linea</source>
        <translation>Γραμμή</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="44"/>
        <source>- N° -</source>
        <translation>- Αρ. -</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="44"/>
        <source>- KAPPA -</source>
        <translation>- KAPPA -</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="44"/>
        <source>Peso</source>
        <translation>Βάρος</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="62"/>
        <source>Correzione errori</source>
        <translation>Διόρθωση σφαλμάτων</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="65"/>
        <source>+5gr</source>
        <translation>+5g</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="65"/>
        <source>+1gr</source>
        <translation>+1g</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="65"/>
        <source>-1gr</source>
        <translation>-1g</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="65"/>
        <source>-5gr</source>
        <translation>-5g</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="66"/>
        <source>Sovrapeso</source>
        <translation>Υπέρβαρο</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="67"/>
        <source>Sottopeso</source>
        <translation>Λιποβαρές</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="77"/>
        <source>Salva</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="103"/>
        <location filename="../service/calibration.cpp" line="109"/>
        <location filename="../service/calibration.cpp" line="116"/>
        <source>calibrazione in corso...</source>
        <translation>βαθμονόμηση σε εξέλιξη...</translation>
    </message>
</context>
<context>
    <name>TDataModule1</name>
    <message>
        <source>Creazione del contatore dei lotti non riuscita: %1</source>
        <translation>Η δημιουργία του μετρητή παρτίδων απέτυχε: %1</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="100"/>
        <source>Alias %1: manca il file del database SQLite</source>
        <translation>Ψευδώνυμο %1: λείπει το αρχείο της βάσης δεδομένων SQLite</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="109"/>
        <source>Alias %1 non valido: %2</source>
        <translation>Μη έγκυρο ψευδώνυμο %1: %2</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="122"/>
        <source>Alias %1 non valido: %2 (atteso sqlite:FILE o postgresql://HOST:PORTA/DATABASE)</source>
        <translation>Μη έγκυρο ψευδώνυμο %1: %2 (αναμένεται sqlite:FILE ή postgresql://HOST:PORTA/DATABASE)</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="133"/>
        <source>L&apos;alias %1 nelle impostazioni non è un testo: %2</source>
        <translation>Το ψευδώνυμο %1 στις ρυθμίσεις δεν είναι κείμενο: %2</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="182"/>
        <location filename="../db/databaseacc.cpp" line="298"/>
        <location filename="../db/databaseacc.cpp" line="877"/>
        <source>Errore del database sulla tabella %1: %2</source>
        <translation>Σφάλμα βάσης δεδομένων στον πίνακα %1: %2</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="325"/>
        <source>La connessione al database %1 si è interrotta; riprovare il comando</source>
        <translation>Η σύνδεση με τη βάση δεδομένων %1 διακόπηκε· επαναλάβετε την εντολή</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="352"/>
        <source>Impossibile iniziare una transazione sul database %1: %2</source>
        <translation>Δεν είναι δυνατή η έναρξη συναλλαγής στη βάση δεδομένων %1: %2</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="382"/>
        <source>Il database %1 non ha accettato le modifiche: %2</source>
        <translation>Η βάση δεδομένων %1 δεν δέχτηκε τις αλλαγές: %2</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="416"/>
        <source>Il database %1 non esiste: crearlo con &quot;campionatrice --create-database&quot;</source>
        <translation>Η βάση δεδομένων %1 δεν υπάρχει: δημιουργήστε τη με &quot;campionatrice --create-database&quot;</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="418"/>
        <source>Il driver di database %1 non è installato</source>
        <translation>Το πρόγραμμα οδήγησης βάσης δεδομένων %1 δεν είναι εγκατεστημένο</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="444"/>
        <source>Impossibile aprire il database %1: %2</source>
        <translation>Δεν είναι δυνατό το άνοιγμα της βάσης δεδομένων %1: %2</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="456"/>
        <source>Impossibile usare il database %1: %2</source>
        <translation>Δεν είναι δυνατή η χρήση της βάσης δεδομένων %1: %2</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="505"/>
        <location filename="../db/databaseacc.cpp" line="544"/>
        <source>Impossibile leggere il database %1: %2</source>
        <translation>Δεν είναι δυνατή η ανάγνωση της βάσης δεδομένων %1: %2</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="570"/>
        <source>Aggiornamento della tabella %1 non riuscito: %2</source>
        <translation>Η ενημέρωση του πίνακα %1 απέτυχε: %2</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="581"/>
        <source>manca la colonna obbligatoria %1</source>
        <translation>λείπει η υποχρεωτική στήλη %1</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="604"/>
        <source>la chiave %1 è dichiarata con la tabella: ricreare la tabella</source>
        <translation>το κλειδί %1 έχει δηλωθεί μαζί με τον πίνακα: δημιουργήστε ξανά τον πίνακα</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="652"/>
        <source>Creazione della tabella %1 non riuscita: %2</source>
        <translation>Η δημιουργία του πίνακα %1 απέτυχε: %2</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="771"/>
        <source>Il valore %1 non entra nel campo %2</source>
        <translation>Η τιμή %1 δεν χωράει στο πεδίο %2</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="851"/>
        <location filename="../db/databaseacc.cpp" line="1315"/>
        <source>La tabella %1 non è in modifica</source>
        <translation>Ο πίνακας %1 δεν βρίσκεται σε επεξεργασία</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="897"/>
        <source>La tabella %1 non esiste nel database</source>
        <translation>Ο πίνακας %1 δεν υπάρχει στη βάση δεδομένων</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="1189"/>
        <source>La tabella %1 non ha un record corrente da modificare</source>
        <translation>Ο πίνακας %1 δεν έχει τρέχουσα εγγραφή για τροποποίηση</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="1235"/>
        <source>&apos;%1&apos; non è un valore intero valido per il campo %2</source>
        <translation>Το &apos;%1&apos; δεν είναι έγκυρος ακέραιος αριθμός για το πεδίο %2</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="1244"/>
        <source>&apos;%1&apos; non è un numero valido per il campo %2</source>
        <translation>Το &apos;%1&apos; δεν είναι έγκυρος αριθμός για το πεδίο %2</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="1252"/>
        <source>&apos;%1&apos; non è una data valida per il campo %2</source>
        <translation>Το &apos;%1&apos; δεν είναι έγκυρη ημερομηνία για το πεδίο %2</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="1275"/>
        <source>Il campo &apos;%1&apos; della tabella %2 deve avere un valore</source>
        <translation>Το πεδίο &apos;%1&apos; του πίνακα %2 πρέπει να έχει τιμή</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="1309"/>
        <source>Nessun numero libero nella tabella %1: altre stazioni la cambiano senza sosta</source>
        <translation>Κανένας ελεύθερος αριθμός στον πίνακα %1: άλλοι σταθμοί τον αλλάζουν συνεχώς</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="1318"/>
        <source>Il record della tabella %1 contiene un valore non valido e non è stato salvato</source>
        <translation>Η εγγραφή του πίνακα %1 περιέχει μη έγκυρη τιμή και δεν αποθηκεύτηκε</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="1366"/>
        <source>Il record della tabella %1 è stato modificato o cancellato da un&apos;altra stazione: la modifica non è stata salvata. Rileggere i dati e riprovare.</source>
        <translation>Η εγγραφή του πίνακα %1 τροποποιήθηκε ή διαγράφηκε από άλλο σταθμό: η αλλαγή δεν αποθηκεύτηκε. Διαβάστε ξανά τα δεδομένα και δοκιμάστε πάλι.</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="1383"/>
        <source>La tabella %1 non ha un record corrente da cancellare</source>
        <translation>Ο πίνακας %1 δεν έχει τρέχουσα εγγραφή για διαγραφή</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="1404"/>
        <source>Il record della tabella %1 è stato modificato o cancellato da un&apos;altra stazione: non è stato cancellato.</source>
        <translation>Η εγγραφή του πίνακα %1 τροποποιήθηκε ή διαγράφηκε από άλλο σταθμό: δεν διαγράφηκε.</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="746"/>
        <source>La tabella %1 non ha il campo %2</source>
        <translation>Ο πίνακας %1 δεν έχει το πεδίο %2</translation>
    </message>
    <message>
        <source>il file dell&apos;archivio %1 non c&apos;è più (cancellato o spostato mentre la stazione lavorava): rimetterlo al suo posto e riavviare la stazione</source>
        <translation>το αρχείο της αρχειοθήκης %1 δεν υπάρχει πια (διαγράφηκε ή μετακινήθηκε ενώ ο σταθμός δούλευε): επαναφέρετέ το στη θέση του και επανεκκινήστε τον σταθμό</translation>
    </message>
    <message>
        <source>il file dell&apos;archivio %1 è stato sostituito da un altro mentre la stazione lavorava: riavviare la stazione per usare quello nuovo</source>
        <translation>το αρχείο της αρχειοθήκης %1 αντικαταστάθηκε από άλλο ενώ ο σταθμός δούλευε: επανεκκινήστε τον σταθμό για να χρησιμοποιήσει το νέο</translation>
    </message>
    <message>
        <source>La password dell&apos;archivio nelle impostazioni (sezione %1) non è un testo</source>
        <translation>Ο κωδικός της αρχειοθήκης στις ρυθμίσεις (ενότητα %1) δεν είναι κείμενο</translation>
    </message>
</context>
<context>
    <name>TErr_map</name>
    <message>
        <location filename="../reject/errmap.cpp" line="12"/>
        <source>Programma Peso = 0</source>
        <translation>Πρόγραμμα βάρος = 0</translation>
    </message>
    <message>
        <location filename="../reject/errmap.cpp" line="13"/>
        <source>Set-Up Singola/Doppia</source>
        <translation>Ρύθμιση απλή/διπλή</translation>
    </message>
    <message>
        <location filename="../reject/errmap.cpp" line="14"/>
        <source>Set-Up i due rele di carico = 0</source>
        <translation>Ρύθμιση: και τα δύο ρελέ φόρτωσης = 0</translation>
    </message>
    <message>
        <location filename="../reject/errmap.cpp" line="15"/>
        <source>Set-Up i due rele di scarico = 0</source>
        <translation>Ρύθμιση: και τα δύο ρελέ εκφόρτωσης = 0</translation>
    </message>
    <message>
        <location filename="../reject/errmap.cpp" line="16"/>
        <source>Set-Up k-Peso = 0</source>
        <translation>Ρύθμιση: συντελεστής βάρους = 0</translation>
    </message>
    <message>
        <location filename="../reject/errmap.cpp" line="17"/>
        <source>rele Scarico Destro non assegnato</source>
        <translation>δεξί ρελέ εκφόρτωσης μη αντιστοιχισμένο</translation>
    </message>
    <message>
        <location filename="../reject/errmap.cpp" line="18"/>
        <source>rele Scarico Sinistro non assegnato</source>
        <translation>αριστερό ρελέ εκφόρτωσης μη αντιστοιχισμένο</translation>
    </message>
    <message>
        <location filename="../reject/errmap.cpp" line="19"/>
        <source>Doppia manca 1 rele o 1 sensore di carico</source>
        <translation>Διπλό: λείπει 1 ρελέ ή 1 αισθητήρας φορτίου</translation>
    </message>
    <message>
        <location filename="../reject/errmap.cpp" line="20"/>
        <source>comandi J/K errati</source>
        <translation>λάθος εντολές J/K</translation>
    </message>
    <message>
        <location filename="../reject/errmap.cpp" line="21"/>
        <source>Ciclo On Tara valore errato</source>
        <translation>Κύκλος απόβαρου: λάθος τιμή</translation>
    </message>
    <message>
        <location filename="../reject/errmap.cpp" line="22"/>
        <source>seriale Ricezione buffer pieno</source>
        <translation>σειριακή: γεμάτος buffer λήψης</translation>
    </message>
    <message>
        <location filename="../reject/errmap.cpp" line="23"/>
        <source>seriale Trasmissione Time-Out</source>
        <translation>σειριακή: λήξη χρόνου μετάδοσης</translation>
    </message>
    <message>
        <location filename="../reject/errmap.cpp" line="32"/>
        <source>Errori Centralina Scarti</source>
        <translation>Σφάλματα μονάδας απορρίψεων</translation>
    </message>
    <message>
        <location filename="../reject/errmap.cpp" line="70"/>
        <source>Codici di errore sconosciuti: %1</source>
        <translation>Άγνωστοι κωδικοί σφάλματος: %1</translation>
    </message>
</context>
<context>
    <name>TImpAzienda</name>
    <message>
        <location filename="../lots/costs.cpp" line="99"/>
        <source>Impostazione Azienda</source>
        <translation>Ρυθμίσεις επιχείρησης</translation>
    </message>
    <message>
        <location filename="../lots/costs.cpp" line="101"/>
        <source>Intestazione Azienda</source>
        <translation>Κεφαλίδα επιχείρησης</translation>
    </message>
</context>
<context>
    <name>TImpCosti</name>
    <message>
        <location filename="../lots/crew.cpp" line="86"/>
        <source>Categoria %1: il numero di persone deve essere un numero intero da 0 a %2</source>
        <translation>Κατηγορία %1: ο αριθμός ατόμων πρέπει να είναι ακέραιος από 0 έως %2</translation>
    </message>
    <message>
        <location filename="../lots/crew.cpp" line="90"/>
        <source>Categoria %1: il costo orario deve essere da 0 a %2 lire (%3 EUR)</source>
        <translation>Κατηγορία %1: το ωριαίο κόστος πρέπει να είναι από 0 έως %2 λιρέτες (%3 EUR)</translation>
    </message>
    <message>
        <location filename="../lots/costs.cpp" line="18"/>
        <source>Impostazione Costi</source>
        <translation>Ρυθμίσεις κόστους</translation>
    </message>
    <message>
        <location filename="../lots/costs.cpp" line="21"/>
        <source>N. Persone</source>
        <translation>Αρ. ατόμων</translation>
    </message>
    <message>
        <location filename="../lots/costs.cpp" line="22"/>
        <source>Costo Orario</source>
        <translation>Ωριαίο κόστος</translation>
    </message>
    <message>
        <location filename="../lots/costs.cpp" line="36"/>
        <source>Categoria %1</source>
        <translation>Κατηγορία %1</translation>
    </message>
    <message>
        <location filename="../lots/costs.cpp" line="65"/>
        <source>Costo orario complessivo</source>
        <translation>Συνολικό ωριαίο κόστος</translation>
    </message>
    <message>
        <location filename="../lots/costs.cpp" line="68"/>
        <source>Costo / Minuto</source>
        <translation>Κόστος / λεπτό</translation>
    </message>
</context>
<context>
    <name>TInstallazione</name>
    <message>
        <location filename="../setup/installationrules.cpp" line="24"/>
        <source>%1: scrivere un numero da %2 a %3 (ora &quot;%4&quot;)</source>
        <translation>%1: πληκτρολογήστε αριθμό από %2 έως %3 (τώρα &quot;%4&quot;)</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="145"/>
        <location filename="../setup/installationrules.cpp" line="72"/>
        <source>ritardo FC</source>
        <translation>καθυστέρηση ΤΔ</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="82"/>
        <location filename="../setup/installationrules.cpp" line="74"/>
        <source>Durata Att.</source>
        <translation>Διάρκεια ενεργ.</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="129"/>
        <location filename="../setup/installationrules.cpp" line="76"/>
        <source>Rit. Tara</source>
        <translation>Καθυστ. απόβαρου</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="141"/>
        <location filename="../setup/installationrules.cpp" line="77"/>
        <source>Dist. FC</source>
        <translation>Απόστ. ΤΔ</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="143"/>
        <location filename="../setup/installationrules.cpp" line="78"/>
        <source>Durata FC</source>
        <translation>Διάρκεια ΤΔ</translation>
    </message>
    <message>
        <location filename="../setup/installationrules.cpp" line="80"/>
        <source>Distanza Uscite, Us. %1</source>
        <translation>Αποστάσεις εξόδων, Έξ. %1</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="98"/>
        <location filename="../setup/installationrules.cpp" line="81"/>
        <source>Apertura Magneti</source>
        <translation>Άνοιγμα μαγνητών</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="96"/>
        <location filename="../setup/installationrules.cpp" line="82"/>
        <source>Fase Zero Encoder</source>
        <translation>Μηδενική φάση κωδικοποιητή</translation>
    </message>
    <message>
        <location filename="../setup/installationrules.cpp" line="84"/>
        <source>Lettura I, Linea %1</source>
        <translation>Ανάγνωση Α, γραμμή %1</translation>
    </message>
    <message>
        <location filename="../setup/installationrules.cpp" line="85"/>
        <source>Lettura F, Linea %1</source>
        <translation>Ανάγνωση Τ, γραμμή %1</translation>
    </message>
    <message>
        <location filename="../setup/installationrules.cpp" line="88"/>
        <source>Lettura I/F, Linea %1: l&apos;inizio (%2) deve venire prima della fine (%3)</source>
        <translation>Ανάγνωση Α/Τ, γραμμή %1: η αρχή (%2) πρέπει να είναι πριν από το τέλος (%3)</translation>
    </message>
    <message>
        <location filename="../setup/installationrules.cpp" line="92"/>
        <source>K-peso, Linea %1</source>
        <translation>Συντ. βάρους, γραμμή %1</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="133"/>
        <location filename="../setup/installationrules.cpp" line="96"/>
        <source>Numero Tazze/L.</source>
        <translation>Κύπελλα/Γρ.</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="47"/>
        <source>non abilitata</source>
        <translation>ανενεργή</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="55"/>
        <source>Installazione</source>
        <translation>Εγκατάσταση</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="61"/>
        <source>Macchina</source>
        <translation>Μηχάνημα</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="63"/>
        <source>Seriale Centralina</source>
        <translation>Σειριακή κεντρικής μονάδας</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="63"/>
        <source>Seriale S. Barcode</source>
        <translation>Σειριακή αναγνώστη κωδικών</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="63"/>
        <source>Seriale S. Scarti</source>
        <translation>Σειριακή μονάδας απορρίψεων</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="74"/>
        <source>variabile</source>
        <translation>μεταβλητή</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="74"/>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="76"/>
        <source>Numero linee</source>
        <translation>Αριθμός γραμμών</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="78"/>
        <source>Numero Uscite</source>
        <translation>Αριθμός εξόδων</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="80"/>
        <source>Tipo attiv. Magn.</source>
        <translation>Τύπος ενεργ. μαγνητών</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="87"/>
        <source>verso rotazione encoder</source>
        <translation>φορά περιστροφής κωδικοποιητή</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="92"/>
        <source>Parametri Pesatura</source>
        <translation>Παράμετροι ζύγισης</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="101"/>
        <source>Qualità%1</source>
        <translation>Ποιότητα %1</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="103"/>
        <source>Linea %1</source>
        <translation>Γραμμή %1</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="115"/>
        <source>Lettura I/F</source>
        <translation>Ανάγνωση Α/Τ</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="116"/>
        <source>K-peso</source>
        <translation>Συντ. βάρους</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="117"/>
        <source>Qualita linee</source>
        <translation>Ποιότητα ανά γραμμή</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="122"/>
        <source>Sistema Tara</source>
        <translation>Σύστημα απόβαρου</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="125"/>
        <source>TARA/LINEA</source>
        <translation>ΑΠΟΒΑΡΟ/ΓΡΑΜΜΗ</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="125"/>
        <source>TARA/TAZZA</source>
        <translation>ΑΠΟΒΑΡΟ/ΚΥΠΕΛΛΟ</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="126"/>
        <source>TARA INC.(%1gr)</source>
        <translation>ΣΤΑΔ. ΑΠΟΒΑΡΟ (%1g)</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="131"/>
        <source>Tipo Tara</source>
        <translation>Τύπος απόβαρου</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="136"/>
        <source>Fine Campione</source>
        <translation>Τέλος δείγματος</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="151"/>
        <source>Uscite</source>
        <translation>Έξοδοι</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="153"/>
        <source>Distanza Uscite</source>
        <translation>Αποστάσεις εξόδων</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="157"/>
        <source>Us. %1</source>
        <translation>Έξ. %1</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="165"/>
        <source>Stampa</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="168"/>
        <source>Salva</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="194"/>
        <source>orario</source>
        <translation>δεξιόστροφα</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="194"/>
        <source>antiorario</source>
        <translation>αριστερόστροφα</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="214"/>
        <source>60% /3 Passi</source>
        <translation>60% /3 βήματα</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="214"/>
        <source>100% /3 Passi</source>
        <translation>100% /3 βήματα</translation>
    </message>
</context>
<context>
    <name>TListaBolla</name>
    <message>
        <location filename="../lots/tlistabolla.cpp" line="20"/>
        <source>Grafici distribuzione</source>
        <translation>Διαγράμματα κατανομής</translation>
    </message>
    <message>
        <location filename="../lots/tlistabolla.cpp" line="8"/>
        <source>Lista Bolle</source>
        <translation>Λίστα δελτίων</translation>
    </message>
    <message>
        <location filename="../lots/tlistabolla.cpp" line="8"/>
        <source>Numero  Bolle</source>
        <translation>Αριθμός δελτίων</translation>
    </message>
    <message>
        <location filename="../lots/tlistabolla.cpp" line="8"/>
        <source>Selezionare la Bolla</source>
        <translation>Επιλέξτε το δελτίο</translation>
    </message>
    <message>
        <location filename="../lots/tlistabolla.cpp" line="12"/>
        <source>Partita</source>
        <extracomment>check box: print the lot projected onto its whole quantity</extracomment>
        <translation>Παρτίδα</translation>
    </message>
    <message>
        <location filename="../lots/tlistabolla.cpp" line="14"/>
        <source>Scarto</source>
        <translation>Απόρριψη</translation>
    </message>
</context>
<context>
    <name>TListaProduttori</name>
    <message>
        <location filename="../lots/producers.cpp" line="31"/>
        <location filename="../lots/producers.cpp" line="37"/>
        <source>Lista Produttori</source>
        <translation>Λίστα παραγωγών</translation>
    </message>
    <message>
        <location filename="../lots/producers.cpp" line="31"/>
        <source>Numero  Produttori</source>
        <translation>Αριθμός παραγωγών</translation>
    </message>
    <message>
        <location filename="../lots/producers.cpp" line="32"/>
        <source>Selezionare il produttore</source>
        <translation>Επιλέξτε τον παραγωγό</translation>
    </message>
    <message>
        <location filename="../lots/producers.cpp" line="37"/>
        <source>Numero Produttori</source>
        <translation>Αριθμός παραγωγών</translation>
    </message>
    <message>
        <location filename="../lots/producers.cpp" line="37"/>
        <source>selezionare il produttore</source>
        <translation>επιλέξτε τον παραγωγό</translation>
    </message>
</context>
<context>
    <name>TListaProgrammi</name>
    <message>
        <location filename="../programs/tlistaprogrammi.cpp" line="4"/>
        <source>Lista Programmi</source>
        <translation>Λίστα προγραμμάτων</translation>
    </message>
    <message>
        <location filename="../programs/tlistaprogrammi.cpp" line="4"/>
        <source>Numero  Programmi</source>
        <translation>Αριθμός προγραμμάτων</translation>
    </message>
    <message>
        <location filename="../programs/tlistaprogrammi.cpp" line="6"/>
        <source>Selezionare il programma: un clic o Invio lo sceglie, Esc annulla</source>
        <translation>Επιλέξτε το πρόγραμμα: ένα κλικ ή Enter το επιλέγει, το Esc ακυρώνει</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <location filename="../app/languages.cpp" line="131"/>
        <source>Morvel Campionatrice</source>
        <translation>Morvel Δειγματολήπτης</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="204"/>
        <source>&amp;Lavorazione</source>
        <translation>&amp;Λειτουργία</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="213"/>
        <source>Programma  (F2)</source>
        <translation>Πρόγραμμα  (F2)</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="215"/>
        <source>&amp;Modifica P/U  (F6)</source>
        <translation>&amp;Τροποποίηση Β/Ε  (F6)</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="216"/>
        <source>&amp;Azzeramento   (F8)</source>
        <translation>&amp;Μηδενισμός   (F8)</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="217"/>
        <source>&amp;Dati   (F3)</source>
        <translation>&amp;Στοιχεία   (F3)</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="218"/>
        <source>&amp;Totali</source>
        <translation>&amp;Σύνολα</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="219"/>
        <source>&amp;Stampa   (F7)</source>
        <translation>Ε&amp;κτύπωση   (F7)</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="220"/>
        <source>&amp;Fine Lavorazione (F9)</source>
        <translation>&amp;Τέλος παρτίδας (F9)</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="222"/>
        <source>&amp;Programmi</source>
        <translation>&amp;Προγράμματα</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="230"/>
        <location filename="../app/tmain.cpp" line="255"/>
        <location filename="../app/tmain.cpp" line="269"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Τροποποίηση</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="231"/>
        <location filename="../app/tmain.cpp" line="270"/>
        <source>&amp;Nuovo</source>
        <translation>&amp;Νέος</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="232"/>
        <source>Co&amp;pia</source>
        <translation>Α&amp;ντιγραφή</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="233"/>
        <location filename="../app/tmain.cpp" line="257"/>
        <location filename="../app/tmain.cpp" line="271"/>
        <source>&amp;Cancella</source>
        <translation>&amp;Διαγραφή</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="234"/>
        <location filename="../app/tmain.cpp" line="258"/>
        <location filename="../app/tmain.cpp" line="272"/>
        <source>&amp;Stampa</source>
        <translation>Ε&amp;κτύπωση</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="238"/>
        <source>Control dbase</source>
        <translation>Έλεγχος βάσης δεδομένων</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="253"/>
        <source>&amp;Bolle</source>
        <translation>&amp;Δελτία</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="256"/>
        <source>&amp;Nuova</source>
        <translation>&amp;Νέο</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="260"/>
        <source>&amp;Opzioni Archivio</source>
        <translation>&amp;Επιλογές αρχείου</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="262"/>
        <source>esporta per Date</source>
        <translation>εξαγωγή ανά ημερομηνίες</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="263"/>
        <source>esporta giornaliero</source>
        <translation>ημερήσια εξαγωγή</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="265"/>
        <source>&amp;Azzeramento Bolle</source>
        <translation>&amp;Διαγραφή δελτίων</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="267"/>
        <source>Pro&amp;duttori</source>
        <translation>Πα&amp;ραγωγοί</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="275"/>
        <source>&amp;Azzera Produttori</source>
        <translation>&amp;Διαγραφή παραγωγών</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="278"/>
        <location filename="../app/tmain.cpp" line="280"/>
        <source>&amp;Fine</source>
        <extracomment>menu: leaving the program</extracomment>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="282"/>
        <source>&amp;Servizio</source>
        <translation>&amp;Σέρβις</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="284"/>
        <source>&amp;Installazione</source>
        <translation>&amp;Εγκατάσταση</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="288"/>
        <source>&amp;Calibratrice</source>
        <translation>&amp;Διαλογέας</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="289"/>
        <source>&amp;Programma</source>
        <translation>&amp;Πρόγραμμα</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="291"/>
        <source>&amp;Salva su Penna USB</source>
        <translation>&amp;Αποθήκευση σε USB</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="294"/>
        <source>&amp;Ripristina da Penna USB</source>
        <translation>&amp;Επαναφορά από USB</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="298"/>
        <source>&amp;Assistenza</source>
        <translation>&amp;Τεχνική υποστήριξη</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="301"/>
        <source>Controllo CE&amp;LLE</source>
        <translation>Έλεγχος &amp;ΚΥΨΕΛΩΝ</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="302"/>
        <source>&amp;Memorizzato</source>
        <translation>&amp;Αποθηκευμένο</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="303"/>
        <source>&amp;Encoder</source>
        <translation>&amp;Κωδικοποιητής</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="304"/>
        <source>&amp;Test Magneti</source>
        <translation>&amp;Δοκιμή μαγνητών</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="305"/>
        <source>Co&amp;ntrollo Tazze</source>
        <translation>Έλεγχος &amp;κυπέλλων</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="306"/>
        <source>&amp;Calibrazione</source>
        <translation>&amp;Βαθμονόμηση</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="307"/>
        <source>Ta&amp;bella Tara</source>
        <translation>Πί&amp;νακας απόβαρων</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="308"/>
        <source>&amp;Oscilloscopio</source>
        <translation>&amp;Παλμογράφος</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="309"/>
        <source>&amp;Reset Centralina</source>
        <translation>&amp;Επαναφορά κεντρικής μονάδας</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="311"/>
        <source>Co&amp;ntrollo Remoto</source>
        <translation>Α&amp;πομακρυσμένος έλεγχος</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="315"/>
        <source>&amp;Settaggi</source>
        <translation>&amp;Ρυθμίσεις</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="316"/>
        <source>&amp;Connesione</source>
        <translation>&amp;Σύνδεση</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="317"/>
        <source>&amp;Disconnetti</source>
        <translation>&amp;Αποσύνδεση</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="319"/>
        <source>Aggiorna Tempi Scarti</source>
        <translation>Ενημέρωση χρόνων απορρίψεων</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="320"/>
        <source>Mappa errori Kestin</source>
        <translation>Χάρτης σφαλμάτων Kestin</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="322"/>
        <source>Costi personale</source>
        <translation>Κόστος προσωπικού</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="323"/>
        <source>Dati azienda</source>
        <translation>Στοιχεία επιχείρησης</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="327"/>
        <source>&amp;Lingua</source>
        <translation>&amp;Γλώσσα</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="329"/>
        <source>Italiano</source>
        <translation>Ιταλικά</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="329"/>
        <source>Spagnolo</source>
        <translation>Ισπανικά</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="329"/>
        <source>Portoghese</source>
        <translation>Πορτογαλικά</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="329"/>
        <source>Inglese</source>
        <translation>Αγγλικά</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="330"/>
        <source>Francese</source>
        <translation>Γαλλικά</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="330"/>
        <source>Tedesco</source>
        <translation>Γερμανικά</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="330"/>
        <source>Greco</source>
        <translation>Ελληνικά</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="337"/>
        <source>Cinese</source>
        <translation>Κινέζικα</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="337"/>
        <source>Russo</source>
        <translation>Ρωσικά</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="338"/>
        <source>Indiano</source>
        <translation>Ινδικά</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="345"/>
        <source>&amp;Aiuto</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="347"/>
        <source>&amp;Controllo Aggiornamenti On-line</source>
        <translation>Έ&amp;λεγχος ενημερώσεων</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="362"/>
        <source>Calibro</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="362"/>
        <source>Peso</source>
        <translation>Βάρος</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="362"/>
        <source>Totale</source>
        <translation>Σύνολο</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="363"/>
        <source>Percentuale</source>
        <translation>Ποσοστό</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="403"/>
        <location filename="../app/tmain.cpp" line="439"/>
        <source>Qualita %1</source>
        <translation>Ποιότητα %1</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="441"/>
        <source>TOTALE</source>
        <translation>ΣΥΝΟΛΟ</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="451"/>
        <source>Bolla</source>
        <extracomment>the delivery note of the lot being sampled</extracomment>
        <translation>Δελτίο</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="459"/>
        <source>Numero Bolla:</source>
        <translation>Αριθμός δελτίου:</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="461"/>
        <source>Totale Partita kg:</source>
        <translation>Σύνολο παρτίδας kg:</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="463"/>
        <source>Preview stampa</source>
        <translation>Προεπισκόπηση εκτύπωσης</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="469"/>
        <source>Macchina</source>
        <translation>Μηχάνημα</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="475"/>
        <source>tazze sbagliate</source>
        <translation>λάθος κύπελλα</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="480"/>
        <source>Tazza</source>
        <translation>Κύπελλο</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="484"/>
        <source>Blocco Alimentazione</source>
        <translation>Τροφοδοσία μπλοκαρισμένη</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="499"/>
        <source>lista Barcode </source>
        <translation>λίστα γραμμωτών κωδικών </translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="644"/>
        <source>Limiti Qualità Superati</source>
        <translation>Υπέρβαση ορίων ποιότητας</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="645"/>
        <source>clicca qui per cancellare</source>
        <translation>κάντε κλικ εδώ για διαγραφή</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="756"/>
        <source>Programma %1</source>
        <translation>Πρόγραμμα %1</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="757"/>
        <source>non in archivio</source>
        <translation>δεν υπάρχει στο αρχείο</translation>
    </message>
</context>
<context>
    <name>TModDati</name>
    <message>
        <location filename="../lots/tmoddati.cpp" line="14"/>
        <source>Dati Bolla</source>
        <translation>Στοιχεία δελτίου</translation>
    </message>
    <message>
        <location filename="../lots/tmoddati.cpp" line="33"/>
        <location filename="../lots/tmoddati.cpp" line="71"/>
        <source>Bolla ritiro N:</source>
        <translation>Δελτίο παραλαβής αρ.:</translation>
    </message>
    <message>
        <location filename="../lots/tmoddati.cpp" line="34"/>
        <location filename="../lots/tmoddati.cpp" line="72"/>
        <source>Totale Partita kg:</source>
        <translation>Σύνολο παρτίδας kg:</translation>
    </message>
    <message>
        <location filename="../lots/tmoddati.cpp" line="37"/>
        <source>Produttore</source>
        <translation>Παραγωγός</translation>
    </message>
    <message>
        <location filename="../lots/tmoddati.cpp" line="39"/>
        <source>Cambia</source>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <location filename="../lots/tmoddati.cpp" line="46"/>
        <location filename="../lots/tmoddati.cpp" line="73"/>
        <source>Codice :</source>
        <translation>Κωδικός :</translation>
    </message>
    <message>
        <location filename="../lots/tmoddati.cpp" line="47"/>
        <location filename="../lots/tmoddati.cpp" line="74"/>
        <source>Descrizione :</source>
        <translation>Περιγραφή :</translation>
    </message>
    <message>
        <location filename="../lots/tmoddati.cpp" line="50"/>
        <location filename="../lots/tmoddati.cpp" line="75"/>
        <source>Note :</source>
        <translation>Σημειώσεις :</translation>
    </message>
    <message>
        <location filename="../lots/tmoddati.cpp" line="53"/>
        <source>Salva</source>
        <translation>Αποθήκευση</translation>
    </message>
</context>
<context>
    <name>TNewBolla</name>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="52"/>
        <location filename="../lots/tnewbolla.cpp" line="73"/>
        <source>Bolla</source>
        <translation>Δελτίο</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="59"/>
        <source>Programma</source>
        <translation>Πρόγραμμα</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="85"/>
        <location filename="../lots/tnewbolla.cpp" line="282"/>
        <source>Numero :</source>
        <translation>Αριθμός :</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="87"/>
        <source>Data Bolla</source>
        <translation>Ημερομηνία δελτίου</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="92"/>
        <location filename="../lots/tnewbolla.cpp" line="282"/>
        <source>Produttore</source>
        <translation>Παραγωγός</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="97"/>
        <source>Cambia</source>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="102"/>
        <location filename="../lots/tnewbolla.cpp" line="282"/>
        <source>Codice :</source>
        <translation>Κωδικός :</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="110"/>
        <location filename="../lots/tnewbolla.cpp" line="283"/>
        <source>Note</source>
        <translation>Σημειώσεις</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="118"/>
        <location filename="../lots/tnewbolla.cpp" line="283"/>
        <source>Tot Partita</source>
        <translation>Σύν. παρτίδας</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="127"/>
        <location filename="../lots/tnewbolla.cpp" line="283"/>
        <source>Codice a Barre</source>
        <translation>Γραμμωτός κώδικας</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="138"/>
        <source>Ripartizione Calibri</source>
        <translation>Κατανομή μεγεθών</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="147"/>
        <source>Calibro</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="147"/>
        <source>Peso</source>
        <translation>Βάρος</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="147"/>
        <source>Totale</source>
        <translation>Σύνολο</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="147"/>
        <source>Percentuale</source>
        <translation>Ποσοστό</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="173"/>
        <location filename="../lots/tnewbolla.cpp" line="182"/>
        <source>Qualita %1</source>
        <translation>Ποιότητα %1</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="182"/>
        <source>TOTALE</source>
        <translation>ΣΥΝΟΛΟ</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="201"/>
        <source>Salva</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="206"/>
        <source>Ricalcolo</source>
        <translation>Επανυπολογισμός</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="208"/>
        <source>Partita</source>
        <translation>Παρτίδα</translation>
    </message>
</context>
<context>
    <name>TNewProgram</name>
    <message>
        <location filename="../programs/tnewprogram.cpp" line="36"/>
        <source>Nuovo programma</source>
        <translation>Νέο πρόγραμμα</translation>
    </message>
    <message>
        <location filename="../programs/tnewprogram.cpp" line="45"/>
        <source>Descrizione</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <location filename="../programs/tnewprogram.cpp" line="47"/>
        <source>Codice</source>
        <translation>Κωδικός</translation>
    </message>
    <message>
        <location filename="../programs/tnewprogram.cpp" line="60"/>
        <source>Salva</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <location filename="../programs/tnewprogram.cpp" line="87"/>
        <source>Pesi Qualita %1</source>
        <translation>Βάρη ποιότητας %1</translation>
    </message>
    <message>
        <location filename="../programs/tnewprogram.cpp" line="91"/>
        <source>Classe</source>
        <translation>Κλάση</translation>
    </message>
    <message>
        <location filename="../programs/tnewprogram.cpp" line="92"/>
        <source>Calibro</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <location filename="../programs/tnewprogram.cpp" line="93"/>
        <source>Peso minimo</source>
        <translation>Ελάχιστο βάρος</translation>
    </message>
    <message>
        <location filename="../programs/tnewprogram.cpp" line="94"/>
        <source>Peso massimo</source>
        <translation>Μέγιστο βάρος</translation>
    </message>
    <message>
        <location filename="../programs/tnewprogram.cpp" line="95"/>
        <source>Uscita %1</source>
        <translation>Έξοδος %1</translation>
    </message>
    <message>
        <location filename="../programs/tnewprogram.cpp" line="246"/>
        <source>&apos;%1&apos; non è un valore intero valido</source>
        <translation>Το &apos;%1&apos; δεν είναι έγκυρος ακέραιος αριθμός</translation>
    </message>
</context>
<context>
    <name>TParProg</name>
    <message>
        <location filename="../setup/installation.cpp" line="284"/>
        <source>Parametri  Programma</source>
        <translation>Παράμετροι προγράμματος</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="286"/>
        <source>Flag Generali</source>
        <translation>Γενικές επιλογές</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="294"/>
        <source>Archiviazione</source>
        <translation>Αρχειοθέτηση</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="295"/>
        <source>Stampa grammature</source>
        <translation>Εκτύπωση βαρών</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="296"/>
        <source>Trasmis. al remoto</source>
        <translation>Αποστολή σε κεντρικό</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="297"/>
        <source>Stampa Bolla</source>
        <translation>Εκτύπωση δελτίου</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="298"/>
        <source>Fine Partita Autom.</source>
        <translation>Αυτόμ. τέλος παρτίδας</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="311"/>
        <source>Grafici distribuzione</source>
        <translation>Διαγράμματα κατανομής</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="299"/>
        <source>Totali espressi in</source>
        <translation>Σύνολα σε</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="301"/>
        <source>grammi</source>
        <translation>γραμμάρια</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="301"/>
        <source>Kilogrammi</source>
        <translation>Χιλιόγραμμα</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="312"/>
        <source>Numero Copie Bolle</source>
        <translation>Αριθμός αντιγράφων δελτίων</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="322"/>
        <source>Auto Rinfresco Totali</source>
        <translation>Αυτόματη ανανέωση συνόλων</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="327"/>
        <source>Avviso limite Percentuale raggiunta</source>
        <translation>Προειδοποίηση ορίου ποσοστού</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="338"/>
        <source>Limite Perc. Q%1</source>
        <translation>Όριο % Π%1</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="346"/>
        <source>Directory esp-AS400</source>
        <translation>Φάκελος εξαγ. AS400</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="350"/>
        <source>Sfoglia..</source>
        <translation>Αναζήτηση..</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="356"/>
        <source>Salva</source>
        <translation>Αποθήκευση</translation>
    </message>
</context>
<context>
    <name>TPeriodoStampa</name>
    <message>
        <location filename="../reports/reports.cpp" line="38"/>
        <source>Periodo</source>
        <translation>Περίοδος</translation>
    </message>
    <message>
        <location filename="../reports/reports.cpp" line="49"/>
        <source>Dal</source>
        <translation>Από</translation>
    </message>
    <message>
        <location filename="../reports/reports.cpp" line="50"/>
        <source>Al</source>
        <translation>Έως</translation>
    </message>
</context>
<context>
    <name>TProduttori</name>
    <message>
        <location filename="../lots/producers.cpp" line="44"/>
        <source>Dato Produttore</source>
        <translation>Στοιχεία παραγωγού</translation>
    </message>
    <message>
        <location filename="../lots/producers.cpp" line="54"/>
        <source>codice produttore</source>
        <translation>κωδικός παραγωγού</translation>
    </message>
    <message>
        <location filename="../lots/producers.cpp" line="40"/>
        <location filename="../lots/producers.cpp" line="55"/>
        <source>descrizione produttore</source>
        <translation>περιγραφή παραγωγού</translation>
    </message>
</context>
<context>
    <name>TRicercaBolle</name>
    <message>
        <location filename="../lots/tricercabolle.cpp" line="20"/>
        <source>Ricerca Bolle</source>
        <translation>Αναζήτηση δελτίων</translation>
    </message>
    <message>
        <location filename="../lots/tricercabolle.cpp" line="22"/>
        <source>Cerca le bolle</source>
        <translation>Αναζήτηση δελτίων</translation>
    </message>
    <message>
        <location filename="../lots/tricercabolle.cpp" line="24"/>
        <source>Dal</source>
        <translation>Από</translation>
    </message>
    <message>
        <location filename="../lots/tricercabolle.cpp" line="41"/>
        <source>al</source>
        <translation>έως</translation>
    </message>
    <message>
        <location filename="../lots/tricercabolle.cpp" line="47"/>
        <source>Cambia</source>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <location filename="../lots/tricercabolle.cpp" line="55"/>
        <source>Produttore</source>
        <translation>Παραγωγός</translation>
    </message>
    <message>
        <location filename="../lots/tricercabolle.cpp" line="66"/>
        <source>Bolla N.</source>
        <translation>Δελτίο αρ.</translation>
    </message>
    <message>
        <location filename="../lots/tricercabolle.cpp" line="68"/>
        <source>Programma</source>
        <translation>Πρόγραμμα</translation>
    </message>
    <message>
        <location filename="../lots/tricercabolle.cpp" line="70"/>
        <source>Cerca</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <location filename="../lots/tricercabolle.cpp" line="78"/>
        <source>Numero  Bolle</source>
        <translation>Αριθμός δελτίων</translation>
    </message>
    <message>
        <location filename="../lots/tricercabolle.cpp" line="101"/>
        <source>Esporta per AS400</source>
        <translation>Εξαγωγή για AS400</translation>
    </message>
    <message>
        <location filename="../lots/tricercabolle.cpp" line="103"/>
        <source>Stampa</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <location filename="../lots/tricercabolle.cpp" line="104"/>
        <source>Apri</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <location filename="../lots/tricercabolle.cpp" line="142"/>
        <source>(tutti)</source>
        <translation>(όλοι)</translation>
    </message>
</context>
<context>
    <name>TTestCelle</name>
    <message>
        <location filename="../service/machinetests.cpp" line="38"/>
        <source>Test Celle</source>
        <translation>Δοκιμή κυψελών</translation>
    </message>
</context>
<context>
    <name>TTestEncoder</name>
    <message>
        <location filename="../service/machinetests.cpp" line="66"/>
        <source>Test Encoder</source>
        <translation>Δοκιμή κωδικοποιητή</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="70"/>
        <source>N. Giro</source>
        <translation>Αρ. περιστροφής</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="72"/>
        <source>Valore</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="74"/>
        <source>Ultimo Errore</source>
        <translation>Τελευταίο σφάλμα</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="74"/>
        <source>Penultimo Errore</source>
        <translation>Προτελευταίο σφάλμα</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="74"/>
        <source>Terzultimo Errore</source>
        <translation>Τρίτο από το τέλος σφάλμα</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="75"/>
        <source>Quartultimo Errore</source>
        <translation>Τέταρτο από το τέλος σφάλμα</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="75"/>
        <source>Quintultimo Errore</source>
        <translation>Πέμπτο από το τέλος σφάλμα</translation>
    </message>
</context>
<context>
    <name>TTestMagneti</name>
    <message>
        <location filename="../service/machinetests.cpp" line="85"/>
        <source>Test Magneti</source>
        <translation>Δοκιμή μαγνητών</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="91"/>
        <source>Uscita N.</source>
        <translation>Έξοδος αρ.</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="98"/>
        <source>Inizio</source>
        <extracomment>button: starts the test of the chosen exit (a verb)</extracomment>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="108"/>
        <source>Test Dinamico</source>
        <translation>Δυναμική δοκιμή</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="109"/>
        <source>Test Statico</source>
        <translation>Στατική δοκιμή</translation>
    </message>
</context>
<context>
    <name>TTestMem</name>
    <message>
        <location filename="../service/machinetests.cpp" line="49"/>
        <source>TEST NETTO MEMORIZZATO</source>
        <translation>ΔΟΚΙΜΗ ΑΠΟΘΗΚΕΥΜΕΝΟΥ ΚΑΘΑΡΟΥ</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="51"/>
        <source>N. TAZZA</source>
        <translation>ΑΡ. ΚΥΠΕΛΛΟΥ</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="51"/>
        <source>TARA</source>
        <translation>ΑΠΟΒΑΡΟ</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="51"/>
        <source>NETTO</source>
        <translation>ΚΑΘΑΡΟ</translation>
    </message>
</context>
<context>
    <name>TTestOscilloscopio</name>
    <message>
        <location filename="../service/oscilloscope.cpp" line="50"/>
        <source>Funzione Oscilloscopio</source>
        <translation>Λειτουργία παλμογράφου</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="56"/>
        <source>Linea in esame</source>
        <translation>Γραμμή υπό έλεγχο</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="62"/>
        <source>Tazza</source>
        <translation>Κύπελλο</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="65"/>
        <source>minimo</source>
        <translation>ελάχιστο</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="68"/>
        <source>massimo</source>
        <translation>μέγιστο</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="71"/>
        <source>Soglia lnnesco</source>
        <translation>Κατώφλι ενεργοποίησης</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="79"/>
        <source>Finestre di lettura</source>
        <translation>Παράθυρα ανάγνωσης</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="82"/>
        <source>Inizio</source>
        <extracomment>column heading: the sample where the reading window starts</extracomment>
        <translation>Αρχή</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="84"/>
        <source>Fine</source>
        <extracomment>column heading: the sample where the reading window ends</extracomment>
        <translation>Τέλος</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="86"/>
        <source>L %1</source>
        <translation>Γ %1</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="96"/>
        <source>Regolazione Fase</source>
        <translation>Ρύθμιση φάσης</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="98"/>
        <source>Fase Zero</source>
        <translation>Μηδενική φάση</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="103"/>
        <source>Aggiorna</source>
        <translation>Ενημέρωση</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="107"/>
        <source>Salva su File</source>
        <translation>Αποθήκευση σε αρχείο</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="111"/>
        <source>Copertura</source>
        <translation>Κάλυψη</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="121"/>
        <source>Cattura</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="122"/>
        <source>Zoom</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="123"/>
        <source>Globale</source>
        <translation>Συνολικά</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="135"/>
        <source>finestra di lettura</source>
        <translation>παράθυρο ανάγνωσης</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="138"/>
        <source>fuori finestra</source>
        <translation>εκτός παραθύρου</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="148"/>
        <location filename="../service/oscilloscope.cpp" line="204"/>
        <source>campione</source>
        <translation>δείγμα</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="153"/>
        <location filename="../service/oscilloscope.cpp" line="205"/>
        <source>peso (g)</source>
        <translation>βάρος (g)</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="186"/>
        <location filename="../service/oscilloscope.cpp" line="191"/>
        <source>cattura</source>
        <translation>λήψη</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="191"/>
        <source>Ferma</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="195"/>
        <source>Tracce senza tazza valida: %1</source>
        <translation>Κυματομορφές χωρίς έγκυρο κύπελλο: %1</translation>
    </message>
</context>
<context>
    <name>TTestTazzeVuote</name>
    <message>
        <location filename="../service/machinetests.cpp" line="114"/>
        <source>Test Tazze Vuote</source>
        <translation>Δοκιμή κενών κυπέλλων</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="117"/>
        <source>Numero Tazza</source>
        <translation>Αριθμός κυπέλλου</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="118"/>
        <source>Valore</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="120"/>
        <source>L %1</source>
        <translation>Γ %1</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="128"/>
        <source>Limite +/-</source>
        <translation>Όριο +/-</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="138"/>
        <source>Inizio</source>
        <extracomment>button: starts the empty-cup test (a verb)</extracomment>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="144"/>
        <source>Questa fuzione serve a localizzare Tazze / Carrelli difettosi.
Le tazze che a vuoto si discostano oltre il limite impostato sia in 
positivo che in negativo saranno attivate sull&apos;uscita 1</source>
        <translation>Αυτή η λειτουργία εντοπίζει ελαττωματικά κύπελλα / φορεία.
Τα κύπελλα που κενά αποκλίνουν πέρα από το όριο, είτε 
θετικά είτε αρνητικά, θα ενεργοποιηθούν στην έξοδο 1</translation>
    </message>
</context>
<context>
    <name>Texpfiltdata</name>
    <message>
        <location filename="../export/texpfiltdata.cpp" line="13"/>
        <source>Esporta Bolle con filtro per DATA</source>
        <translation>Εξαγωγή δελτίων με φίλτρο ΗΜΕΡΟΜΗΝΙΑΣ</translation>
    </message>
    <message>
        <location filename="../export/texpfiltdata.cpp" line="25"/>
        <source>Data inizio</source>
        <translation>Ημερομηνία έναρξης</translation>
    </message>
    <message>
        <location filename="../export/texpfiltdata.cpp" line="26"/>
        <source>Data Fine</source>
        <translation>Ημερομηνία λήξης</translation>
    </message>
    <message>
        <location filename="../export/texpfiltdata.cpp" line="27"/>
        <source>ESPORTA</source>
        <translation>ΕΞΑΓΩΓΗ</translation>
    </message>
</context>
<context>
    <name>Tpasswd</name>
    <message>
        <location filename="../setup/installation.cpp" line="264"/>
        <source>Password Accesso Servizio</source>
        <translation>Κωδικός πρόσβασης σέρβις</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="266"/>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="271"/>
        <source>Entra</source>
        <translation>Είσοδος</translation>
    </message>
</context>
<context>
    <name>TrasfView</name>
    <message>
        <location filename="../service/machinetests.cpp" line="160"/>
        <source>Trasferimento dati</source>
        <translation>Μεταφορά δεδομένων</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="163"/>
        <source>Trasferimento dati in corso...</source>
        <translation>Μεταφορά δεδομένων σε εξέλιξη...</translation>
    </message>
</context>
<context>
    <name>Ttabtara</name>
    <message>
        <location filename="../service/machinetests.cpp" line="174"/>
        <source>TABELLA TARA</source>
        <translation>ΠΙΝΑΚΑΣ ΑΠΟΒΑΡΩΝ</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="180"/>
        <source>Tazza</source>
        <translation>Κύπελλο</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="180"/>
        <source>L 1</source>
        <translation>Γ 1</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="180"/>
        <source>L 2</source>
        <translation>Γ 2</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="180"/>
        <source>L 3</source>
        <translation>Γ 3</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="180"/>
        <source>L 4</source>
        <translation>Γ 4</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="186"/>
        <source>Rinfresca</source>
        <translation>Ανανέωση</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../export/updatecheck.cpp" line="67"/>
        <source>Nessuna sorgente di aggiornamento impostata: la stazione resta aperta</source>
        <translation>Δεν έχει οριστεί πηγή ενημέρωσης: ο σταθμός παραμένει ανοιχτός</translation>
    </message>
    <message>
        <location filename="../export/updatecheck.cpp" line="69"/>
        <source>La sorgente di aggiornamento %1 non si trova (chiavetta non inserita?): la stazione resta aperta</source>
        <translation>Η πηγή ενημέρωσης %1 δεν βρίσκεται (δεν έχει συνδεθεί το USB stick;): ο σταθμός παραμένει ανοιχτός</translation>
    </message>
    <message>
        <location filename="../export/updatecheck.cpp" line="72"/>
        <source>Nessuna versione più recente della %1: la stazione resta aperta</source>
        <translation>Καμία έκδοση νεότερη από την %1: ο σταθμός παραμένει ανοιχτός</translation>
    </message>
    <message>
        <location filename="../export/updatecheck.cpp" line="74"/>
        <source>Gli aggiornamenti trovati non sono integri e sono stati rifiutati: la stazione resta aperta
%1</source>
        <translation>Οι ενημερώσεις που βρέθηκαν είναι κατεστραμμένες και απορρίφθηκαν: ο σταθμός παραμένει ανοιχτός
%1</translation>
    </message>
    <message>
        <location filename="../export/updatecheck.cpp" line="77"/>
        <source>La versione installata non si legge: nessun aggiornamento
%1</source>
        <translation>Η εγκατεστημένη έκδοση δεν διαβάζεται: καμία ενημέρωση
%1</translation>
    </message>
    <message>
        <location filename="../export/updatecheck.cpp" line="79"/>
        <source>La stazione è installata dal gestore dei pacchetti del sistema: aggiornarla con il gestore dei pacchetti</source>
        <translation>Ο σταθμός έχει εγκατασταθεί από τη διαχείριση πακέτων του συστήματος: ενημερώστε τον με τη διαχείριση πακέτων</translation>
    </message>
    <message>
        <location filename="../export/updatecheck.cpp" line="82"/>
        <source>Il controllo degli aggiornamenti non è riuscito (%1): la stazione resta aperta</source>
        <translation>Ο έλεγχος ενημερώσεων απέτυχε (%1): ο σταθμός παραμένει ανοιχτός</translation>
    </message>
    <message>
        <location filename="../export/updatecheck.cpp" line="108"/>
        <source>Aggiornamento installato: versione %1 (prima %2)</source>
        <translation>Η ενημέρωση εγκαταστάθηκε: έκδοση %1 (πριν %2)</translation>
    </message>
    <message>
        <location filename="../export/updatecheck.cpp" line="110"/>
        <source>Aggiornamento non installato: la stazione non si era chiusa</source>
        <translation>Η ενημέρωση δεν εγκαταστάθηκε: ο σταθμός δεν είχε κλείσει</translation>
    </message>
    <message>
        <location filename="../export/updatecheck.cpp" line="111"/>
        <source>Aggiornamento non installato: %1</source>
        <translation>Η ενημέρωση δεν εγκαταστάθηκε: %1</translation>
    </message>
</context>
<context>
    <name>cSelvik</name>
    <message>
        <source>La stazione si chiude: scambio con la centralina interrotto</source>
        <translation>Ο σταθμός κλείνει: η επικοινωνία με τη μονάδα ελέγχου διακόπηκε</translation>
    </message>
    <message>
        <source>La risposta della centralina a %1 non ha il formato atteso</source>
        <translation>Η απάντηση της μονάδας ελέγχου στο %1 δεν έχει την αναμενόμενη μορφή</translation>
    </message>
    <message>
        <source>Nessun test %1 in corso</source>
        <translation>Καμία δοκιμή %1 σε εξέλιξη</translation>
    </message>
    <message>
        <source>Un test di servizio occupa la linea: %1 non inviato</source>
        <translation>Μια δοκιμή σέρβις χρησιμοποιεί τη γραμμή: το %1 δεν στάλθηκε</translation>
    </message>
    <message>
        <source>Nessuna risposta dalla centralina</source>
        <translation>Καμία απάντηση από τη μονάδα ελέγχου</translation>
    </message>
    <message>
        <source>Un test di servizio occupa la linea: prima va fermato</source>
        <translation>Μια δοκιμή σέρβις χρησιμοποιεί τη γραμμή: σταματήστε την πρώτα</translation>
    </message>
    <message>
        <source>La linea verso la centralina (COM%1) è chiusa</source>
        <translation>Η γραμμή προς τη μονάδα ελέγχου (COM%1) είναι κλειστή</translation>
    </message>
    <message>
        <source>La centralina non ha ripetuto %1 (%2 tentativi)</source>
        <translation>Η μονάδα ελέγχου δεν επανέλαβε το %1 (%2 προσπάθειες)</translation>
    </message>
    <message>
        <source>arrivato solo %1</source>
        <translation>έφτασε μόνο %1</translation>
    </message>
    <message>
        <location filename="../link/cSelvik.cpp" line="341"/>
        <source>Il comando R non ha ricevuto una risposta corretta</source>
        <translation>Η εντολή R δεν έλαβε σωστή απάντηση</translation>
    </message>
    <message>
        <location filename="../link/cSelvik.cpp" line="464"/>
        <source>0 - Accesa    </source>
        <translation>0 - Αναμμένη</translation>
    </message>
    <message>
        <location filename="../link/cSelvik.cpp" line="464"/>
        <source>1 - Stand By</source>
        <translation>1 - Αναμονή</translation>
    </message>
    <message>
        <location filename="../link/cSelvik.cpp" line="465"/>
        <source>2 - Attesa Encoder</source>
        <translation>2 - Αναμονή κωδικοποιητή</translation>
    </message>
    <message>
        <location filename="../link/cSelvik.cpp" line="465"/>
        <source>3 - Tara iniziale</source>
        <translation>3 - Αρχικό απόβαρο</translation>
    </message>
    <message>
        <location filename="../link/cSelvik.cpp" line="466"/>
        <source>4 - Lavorazione</source>
        <translation>4 - Σε λειτουργία</translation>
    </message>
    <message>
        <location filename="../link/cSelvik.cpp" line="466"/>
        <source>5 - Fine partita</source>
        <translation>5 - Τέλος παρτίδας</translation>
    </message>
</context>
<context>
    <name>inifile</name>
    <message>
        <location filename="../config/inifile.cpp" line="44"/>
        <source>Impossibile leggere %1: %2</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του %1: %2</translation>
    </message>
    <message>
        <location filename="../config/inifile.cpp" line="78"/>
        <location filename="../config/inifile.cpp" line="82"/>
        <source>Impossibile scrivere %1: %2</source>
        <translation>Δεν είναι δυνατή η εγγραφή του %1: %2</translation>
    </message>
</context>
<context>
    <name>printboll</name>
    <message>
        <location filename="../reports/printboll.cpp" line="79"/>
        <source>Ripartizione qualità</source>
        <translation>Κατανομή ποιοτήτων</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="46"/>
        <source>DISTRIBUZIONE CALIBRI</source>
        <translation>ΚΑΤΑΝΟΜΗ ΜΕΓΕΘΩΝ</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="19"/>
        <source>QUALITA %1</source>
        <translation>ΠΟΙΟΤΗΤΑ %1</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="22"/>
        <source>calibro</source>
        <translation>μέγεθος</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="23"/>
        <source>peso</source>
        <translation>βάρος</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="24"/>
        <location filename="../reports/printboll.cpp" line="122"/>
        <source>Totali</source>
        <translation>Σύνολα</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="25"/>
        <location filename="../reports/printboll.cpp" line="123"/>
        <source>Perc.</source>
        <translation>Ποσ.</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="74"/>
        <source>Bolla in corso</source>
        <translation>Δελτίο σε εξέλιξη</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="74"/>
        <source>Bolla %1</source>
        <translation>Δελτίο %1</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="81"/>
        <source>STAMPA BOLLA</source>
        <translation>ΕΚΤΥΠΩΣΗ ΔΕΛΤΙΟΥ</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="82"/>
        <source>Data :</source>
        <translation>Ημερομηνία :</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="87"/>
        <source>Totali Temporanei</source>
        <translation>Προσωρινά σύνολα</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="89"/>
        <source>Numero Bolla:</source>
        <translation>Αριθμός δελτίου:</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="91"/>
        <source>Numero Registrazione :</source>
        <translation>Αριθμός εγγραφής :</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="106"/>
        <source>Codice Programma :</source>
        <translation>Κωδικός προγράμματος :</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="106"/>
        <source>Descrizione programma</source>
        <translation>Περιγραφή προγράμματος</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="107"/>
        <source>Codice Produttore :</source>
        <translation>Κωδικός παραγωγού :</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="107"/>
        <source>Descrizione produttore</source>
        <translation>Περιγραφή παραγωγού</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="127"/>
        <source>Totale Q%1</source>
        <translation>Σύνολο Π%1</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="140"/>
        <source>Totale Generale</source>
        <translation>Γενικό σύνολο</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="144"/>
        <source>Totale Partita</source>
        <translation>Σύνολο παρτίδας</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="148"/>
        <source>Note:</source>
        <translation>Σημειώσεις:</translation>
    </message>
</context>
<context>
    <name>printprog</name>
    <message>
        <location filename="../reports/printprog.cpp" line="197"/>
        <source>Quantità e qualità per bolla</source>
        <translation>Ποσότητα και ποιότητα ανά δελτίο</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="20"/>
        <source>Data :</source>
        <translation>Ημερομηνία :</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="40"/>
        <source>Programma %1</source>
        <translation>Πρόγραμμα %1</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="42"/>
        <source>STAMPA PROGRAMMA</source>
        <translation>ΕΚΤΥΠΩΣΗ ΠΡΟΓΡΑΜΜΑΤΟΣ</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="43"/>
        <source>Programma :</source>
        <translation>Πρόγραμμα :</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="46"/>
        <source>Descrizione:</source>
        <translation>Περιγραφή:</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="56"/>
        <source>Qualita %1</source>
        <translation>Ποιότητα %1</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="58"/>
        <source>calibro</source>
        <translation>μέγεθος</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="59"/>
        <source>Pesi</source>
        <translation>Βάρη</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="79"/>
        <source>Installazione</source>
        <translation>Εγκατάσταση</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="81"/>
        <source>STAMPA INSTALLAZIONE</source>
        <translation>ΕΚΤΥΠΩΣΗ ΕΓΚΑΤΑΣΤΑΣΗΣ</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="86"/>
        <source>Numero Linee =</source>
        <translation>Αριθμός γραμμών =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="86"/>
        <source>Numero Tazze =</source>
        <translation>Αριθμός κυπέλλων =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="87"/>
        <source>Ritardo Tara =</source>
        <translation>Καθυστέρηση απόβαρου =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="87"/>
        <source>Tipo Tara =</source>
        <translation>Τύπος απόβαρου =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="88"/>
        <source>Direzione encoder =</source>
        <translation>Φορά κωδικοποιητή =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="88"/>
        <source>Zero Encoder =</source>
        <translation>Μηδέν κωδικοποιητή =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="91"/>
        <source>Fine Campione</source>
        <translation>Τέλος δείγματος</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="92"/>
        <source>Distanza FC =</source>
        <translation>Απόσταση ΤΔ =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="93"/>
        <source>Durata FC =</source>
        <translation>Διάρκεια ΤΔ =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="100"/>
        <source>punto iniz. peso L%1 =</source>
        <translation>αρχή ζύγισης Γ%1 =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="101"/>
        <source>punto Fine peso L%1 =</source>
        <translation>τέλος ζύγισης Γ%1 =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="102"/>
        <source>Kappa  L%1 =</source>
        <translation>Kappa  Γ%1 =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="103"/>
        <source>Qualità  L%1 =</source>
        <translation>Ποιότητα  Γ%1 =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="108"/>
        <source>Seriale Centralina =</source>
        <translation>Σειριακή κεντρικής μονάδας =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="109"/>
        <source>Seriale  Barcode   =</source>
        <translation>Σειριακή  γραμμωτού =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="110"/>
        <source>Seriale  Scarti       =</source>
        <translation>Σειριακή  απορρίψεων =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="125"/>
        <source>Produttore %1</source>
        <translation>Παραγωγός %1</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="133"/>
        <source>Data</source>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="134"/>
        <source>Bolla</source>
        <translation>Δελτίο</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="135"/>
        <source>Prog.</source>
        <translation>Πρόγ.</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="136"/>
        <source>Qualita %1 (%2 / %)</source>
        <translation>Ποιότητα %1 (%2 / %)</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="137"/>
        <source>Totale %1</source>
        <translation>Σύνολο %1</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="152"/>
        <source>TOTALE</source>
        <translation>ΣΥΝΟΛΟ</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="161"/>
        <source>RIEPILOGO BOLLE PRODUTTORE</source>
        <translation>ΣΥΓΚΕΝΤΡΩΤΙΚΟ ΔΕΛΤΙΩΝ ΠΑΡΑΓΩΓΟΥ</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="162"/>
        <source>Produttore: %1  %2</source>
        <translation>Παραγωγός: %1  %2</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="163"/>
        <source>dal %1 al %2</source>
        <translation>από %1 έως %2</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="174"/>
        <source>Pagina %1</source>
        <translation>Σελίδα %1</translation>
    </message>
</context>
<context>
    <name>sidefile</name>
    <message>
        <location filename="../base/sidefile.cpp" line="11"/>
        <location filename="../base/sidefile.cpp" line="15"/>
        <source>Impossibile scrivere il file %1: %2</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου %1: %2</translation>
    </message>
</context>
<context>
    <name>text</name>
    <message>
        <location filename="../base/text.cpp" line="96"/>
        <source>Il carattere &apos;%1&apos; non può essere scritto in %2: usare solo lettere, cifre e segni dell&apos;alfabeto latino</source>
        <translation>Ο χαρακτήρας &apos;%1&apos; δεν μπορεί να γραφτεί στο %2: χρησιμοποιήστε μόνο γράμματα, ψηφία και σύμβολα του λατινικού αλφαβήτου</translation>
    </message>
    <message>
        <location filename="../base/text.cpp" line="127"/>
        <source>Il carattere %1 del campo &quot;%2&quot; non può essere scritto nei file della stazione: usare solo lettere, cifre e segni dell&apos;alfabeto latino</source>
        <translation>Ο χαρακτήρας %1 του πεδίου «%2» δεν μπορεί να γραφτεί στα αρχεία του σταθμού: χρησιμοποιήστε μόνο γράμματα, ψηφία και σύμβολα του λατινικού αλφαβήτου</translation>
    </message>
</context>
<context>
    <name>portrights</name>
    <message>
        <source>%1: il dispositivo %2 esiste ma l&apos;utente %3 non ha il permesso di aprirlo, e nessun gruppo lo apre. L&apos;amministratore del computer deve dare all&apos;utente il permesso di leggere e scrivere %2.</source>
        <translation>%1: η συσκευή %2 υπάρχει αλλά ο χρήστης %3 δεν έχει άδεια να την ανοίξει, και καμία ομάδα δεν την ανοίγει. Ο διαχειριστής του υπολογιστή πρέπει να δώσει στον χρήστη δικαίωμα ανάγνωσης και εγγραφής στο %2.</translation>
    </message>
    <message>
        <source>%1: il dispositivo %2 esiste ma l&apos;utente %3 non ha il permesso di aprirlo. Aggiungere l&apos;utente al gruppo %4 (&quot;sudo usermod -aG %4 %3&quot;), poi uscire dalla sessione e rientrare.</source>
        <translation>%1: η συσκευή %2 υπάρχει αλλά ο χρήστης %3 δεν έχει άδεια να την ανοίξει. Προσθέστε τον χρήστη στην ομάδα %4 (&quot;sudo usermod -aG %4 %3&quot;), έπειτα αποσυνδεθείτε και συνδεθείτε ξανά.</translation>
    </message>
</context>
<context>
    <name>PrintServerClient</name>
    <message>
        <source>il server di stampa 127.0.0.1:%1 non ha preso il comando</source>
        <translation>ο διακομιστής εκτύπωσης 127.0.0.1:%1 δεν δέχτηκε την εντολή</translation>
    </message>
</context>
</TS>
