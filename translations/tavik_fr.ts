<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="it_IT">
<context>
    <name>BoardSide</name>
    <message>
        <location filename="../sampling/boardside.cpp" line="50"/>
        <source>COM%1 (centralina)</source>
        <translation>COM%1 (centrale)</translation>
    </message>
    <message>
        <location filename="../sampling/boardside.cpp" line="61"/>
        <source>COM%1 (unità scarti)</source>
        <translation>COM%1 (unité de rebuts)</translation>
    </message>
    <message>
        <location filename="../sampling/boardside.cpp" line="65"/>
        <source>COM%1 (lettore barcode)</source>
        <translation>COM%1 (lecteur de codes-barres)</translation>
    </message>
</context>
<context>
    <name>CloseJournal</name>
    <message>
        <location filename="../export/closejournal.cpp" line="47"/>
        <source>la tabella chiusure non c&apos;è più</source>
        <translation>la table chiusure n&apos;existe plus</translation>
    </message>
    <message>
        <location filename="../export/closejournal.cpp" line="62"/>
        <source>La tabella chiusure non accetta la modifica: %1</source>
        <translation>La table chiusure n&apos;accepte pas la modification : %1</translation>
    </message>
</context>
<context>
    <name>ConfigBackup</name>
    <message>
        <location filename="../export/backup.cpp" line="85"/>
        <source>Selezionare un file nella Directory dove salvare i dati</source>
        <translation>Sélectionnez un fichier dans le dossier où enregistrer les données</translation>
    </message>
    <message>
        <location filename="../export/backup.cpp" line="118"/>
        <source>Impossibile scrivere il file %1: %2</source>
        <translation>Impossible d&apos;écrire le fichier %1 : %2</translation>
    </message>
    <message>
        <location filename="../export/backup.cpp" line="121"/>
        <source>Salvataggio effettuato!</source>
        <translation>Enregistrement effectué !</translation>
    </message>
    <message>
        <location filename="../export/backup.cpp" line="128"/>
        <source>apriil file di configurazione</source>
        <translation>ouvrir le fichier de configuration</translation>
    </message>
    <message>
        <location filename="../export/backup.cpp" line="130"/>
        <source>Configurazione (%1);;Tutti i file (*)</source>
        <translation>Configuration (%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location filename="../export/backup.cpp" line="141"/>
        <source>Impossibile leggere il file %1: %2</source>
        <translation>Impossible de lire le fichier %1 : %2</translation>
    </message>
    <message>
        <location filename="../export/backup.cpp" line="151"/>
        <source>Ripristino effettuato!</source>
        <translation>Restauration effectuée !</translation>
    </message>
    <message>
        <source>Ripristino annullato, nessun valore è stato scritto: riga %1, &apos;%2&apos; non è un numero intero (%3)</source>
        <translation>Restauration annulée, aucune valeur n&apos;a été écrite : ligne %1, &apos;%2&apos; n&apos;est pas un nombre entier (%3)</translation>
    </message>
    <message>
        <source>Ripristino annullato, nessun valore è stato scritto: riga %1, %2</source>
        <translation>Restauration annulée, aucune valeur n&apos;a été écrite : ligne %1, %2</translation>
    </message>
    <message>
        <source>Nessun valore della configurazione da salvare: il file %1 non è stato scritto</source>
        <translation>Aucune valeur de configuration à enregistrer : le fichier %1 n&apos;a pas été écrit</translation>
    </message>
    <message>
        <source>La cartella %1 non esiste: il file %2 non è stato scritto</source>
        <translation>Le dossier %1 n&apos;existe pas : le fichier %2 n&apos;a pas été écrit</translation>
    </message>
    <message>
        <source>La cartella %1 non esiste: nessun valore è stato ripristinato</source>
        <translation>Le dossier %1 n&apos;existe pas : aucune valeur n&apos;a été restaurée</translation>
    </message>
    <message>
        <source>Ripristino annullato, nessun valore è stato scritto: %1</source>
        <translation>Restauration annulée, aucune valeur n&apos;a été écrite : %1</translation>
    </message>
    <message>
        <source>il file è troncato (l&apos;ultima riga, %1, non è completa)</source>
        <translation>le fichier est tronqué (la dernière ligne, %1, n&apos;est pas complète)</translation>
    </message>
    <message>
        <source>la riga %1 viene dopo la fine del file</source>
        <translation>la ligne %1 vient après la fin du fichier</translation>
    </message>
    <message>
        <source>la riga di fine (riga %1) non è valida</source>
        <translation>la ligne de fin (ligne %1) n&apos;est pas valide</translation>
    </message>
    <message>
        <source>il file è troncato (manca la riga di fine)</source>
        <translation>le fichier est tronqué (la ligne de fin manque)</translation>
    </message>
    <message>
        <source>il file non è completo (%1 valori invece di %2)</source>
        <translation>le fichier n&apos;est pas complet (%1 valeurs au lieu de %2)</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <location filename="../config/configuration.cpp" line="38"/>
        <source>&apos;%1&apos; non è un valore valido (%2): ci vuole un testo o un numero intero</source>
        <translation>« %1 » n&apos;est pas une valeur valide (%2) : il faut un texte ou un nombre entier</translation>
    </message>
    <message>
        <location filename="../config/configuration.cpp" line="45"/>
        <source>&apos;%1&apos; è troppo grande (%2): al massimo %3</source>
        <translation>« %1 » est trop grand (%2) : au maximum %3</translation>
    </message>
    <message>
        <location filename="../config/configuration.cpp" line="60"/>
        <location filename="../config/configuration.cpp" line="77"/>
        <source>&apos;%1&apos; non è un valore intero valido (%2)</source>
        <translation>« %1 » n&apos;est pas un nombre entier valide (%2)</translation>
    </message>
</context>
<context>
    <name>EndOfLot</name>
    <message>
        <location filename="../export/endoflot.cpp" line="118"/>
        <source>l&apos;archivio è occupato da un&apos;altra stazione</source>
        <translation>l&apos;archive est occupée par une autre station</translation>
    </message>
    <message>
        <location filename="../export/endoflot.cpp" line="119"/>
        <source>l&apos;archivio non ha risposto</source>
        <translation>l&apos;archive n&apos;a pas répondu</translation>
    </message>
    <message>
        <location filename="../export/endoflot.cpp" line="132"/>
        <source>La bolla non è stata chiusa: %1. La partita resta nella centralina.</source>
        <translation>Le bon n&apos;a pas été fermé : %1. Le lot reste dans la centrale.</translation>
    </message>
    <message>
        <location filename="../export/endoflot.cpp" line="136"/>
        <source>La chiusura sarà ritentata fra %1 secondi; F9 la ritenta subito.</source>
        <translation>La fermeture sera retentée dans %1 secondes ; F9 la retente tout de suite.</translation>
    </message>
    <message>
        <location filename="../export/endoflot.cpp" line="138"/>
        <source>Premere F9 per ritentarla.</source>
        <translation>Appuyez sur F9 pour retenter la fermeture.</translation>
    </message>
    <message>
        <location filename="../export/endoflot.cpp" line="141"/>
        <source>Bolla non chiusa</source>
        <translation>Bon non fermé</translation>
    </message>
    <message>
        <location filename="../export/endoflot.cpp" line="186"/>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>La centrale est éteinte, veuillez l&apos;allumer !</translation>
    </message>
    <message>
        <location filename="../export/endoflot.cpp" line="195"/>
        <source>l&apos;archivio non si può leggere (%1)</source>
        <translation>l&apos;archive ne peut pas être lue (%1)</translation>
    </message>
    <message>
        <location filename="../export/endoflot.cpp" line="201"/>
        <source>i totali finali non sono stati letti per intero (%1)</source>
        <translation>les totaux finaux n&apos;ont pas été lus en entier (%1)</translation>
    </message>
    <message>
        <location filename="../export/endoflot.cpp" line="230"/>
        <location filename="../export/endoflot.cpp" line="310"/>
        <source>la bolla non è stata archiviata (%1)</source>
        <translation>le bon n&apos;a pas été archivé (%1)</translation>
    </message>
    <message>
        <location filename="../export/endoflot.cpp" line="264"/>
        <source>la centralina non ha accettato l&apos;azzeramento</source>
        <translation>la centrale n&apos;a pas accepté la remise à zéro</translation>
    </message>
    <message>
        <location filename="../export/endoflot.cpp" line="411"/>
        <source>Stampa non inviata</source>
        <translation>Impression non envoyée</translation>
    </message>
    <message>
        <source>Esportazione in attesa, bolla %1</source>
        <translation>Exportation en attente, bon %1</translation>
    </message>
    <message>
        <source>manca il numero della bolla: scriverlo nel campo Bolla (o con F3) e premere F9, o attendere il nuovo tentativo</source>
        <translation>le numéro du bon manque : le saisir dans le champ Bon (ou avec F3) et appuyer sur F9, ou attendre le nouvel essai</translation>
    </message>
    <message>
        <source>Stampa non inviata: %1. Controllare che il programma del server di stampa sia avviato e che la sua porta sia quella delle impostazioni (sezione printserver)</source>
        <translation>Impression non envoyée : %1. Vérifier que le programme du serveur d&apos;impression est lancé et que son port est celui des réglages (section printserver)</translation>
    </message>
    <message>
        <source>Bolla %1 archiviata, esportata in %2, stampa inviata</source>
        <translation>Bon %1 archivé, exporté dans %2, impression envoyée</translation>
    </message>
    <message>
        <source>Bolla %1 archiviata, esportata in %2</source>
        <translation>Bon %1 archivé, exporté dans %2</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <location filename="../export/exportcommands.cpp" line="59"/>
        <source>Esporta le bolle trovate</source>
        <translation>Exporter les bons trouvés</translation>
    </message>
    <message>
        <location filename="../export/exportcommands.cpp" line="62"/>
        <source>Testo per AS400 (*.txt)</source>
        <translation>Texte pour AS400 (*.txt)</translation>
    </message>
    <message>
        <location filename="../export/exportcommands.cpp" line="82"/>
        <source>Il programma di aggiornamento %1 non si avvia: la stazione resta aperta</source>
        <translation>Le programme de mise à jour %1 ne démarre pas : la station reste ouverte</translation>
    </message>
    <message>
        <location filename="../export/exportcommands.cpp" line="89"/>
        <source>Vuoi esportare i dati verso AS400 ?</source>
        <translation>Voulez-vous exporter les données vers l&apos;AS400 ?</translation>
    </message>
    <message>
        <location filename="../export/exportcommands.cpp" line="116"/>
        <source>Lettura dei totali</source>
        <translation>Lecture des totaux</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <location filename="../base/fields.cpp" line="21"/>
        <source>Salva</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <location filename="../app/languages.cpp" line="155"/>
        <source>Lingua</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>LotArchive</name>
    <message>
        <location filename="../lots/lotarchive.cpp" line="89"/>
        <source> &lt;nuovo produttore&gt;</source>
        <translation> &lt;nouveau producteur&gt;</translation>
    </message>
    <message>
        <location filename="../lots/lotarchive.cpp" line="185"/>
        <source>&apos;%1&apos; non è un valore intero valido per il campo %2</source>
        <translation>« %1 » n&apos;est pas un nombre entier valide pour le champ %2</translation>
    </message>
    <message>
        <location filename="../lots/lotarchive.cpp" line="190"/>
        <source>La bolla non ha una data valida</source>
        <translation>Le bon n&apos;a pas de date valide</translation>
    </message>
</context>
<context>
    <name>LotEditor</name>
    <message>
        <location filename="../lots/loteditor.cpp" line="96"/>
        <source>Archivio Programmi Vuoto, Rilavorazione impossibile.</source>
        <translation>Archive des programmes vide, recalibrage impossible.</translation>
    </message>
    <message>
        <location filename="../lots/loteditor.cpp" line="98"/>
        <source>Caricamento Programma </source>
        <translation>Chargement du programme </translation>
    </message>
    <message>
        <location filename="../lots/loteditor.cpp" line="98"/>
        <source>Numero Programmi</source>
        <translation>Nombre de programmes</translation>
    </message>
    <message>
        <location filename="../lots/loteditor.cpp" line="99"/>
        <source>Programma dell archivio INESISTENTE, selezionarne uno dalla lista.</source>
        <translation>Programme de l&apos;archive INEXISTANT, sélectionnez-en un dans la liste.</translation>
    </message>
</context>
<context>
    <name>LotExport</name>
    <message>
        <location filename="../export/expfildata.cpp" line="128"/>
        <source>La cartella di esportazione %1 (%2) non esiste: i dati per l&apos;AS400 non sono stati esportati</source>
        <translation>Le dossier d&apos;exportation %1 (%2) n&apos;existe pas : les données pour l&apos;AS400 n&apos;ont pas été exportées</translation>
    </message>
    <message>
        <location filename="../export/expfildata.cpp" line="138"/>
        <source>Il file %1 non è stato scritto: %2</source>
        <translation>Le fichier %1 n&apos;a pas été écrit : %2</translation>
    </message>
    <message>
        <location filename="../export/expfildata.cpp" line="74"/>
        <source>La bolla %1 contiene il carattere %2 in %3, che il file per l&apos;AS400 non può contenere</source>
        <translation>Le bon %1 contient le caractère %2 dans %3, que le fichier pour l&apos;AS400 ne peut pas contenir</translation>
    </message>
    <message>
        <location filename="../export/expfildata.cpp" line="191"/>
        <source>... e altre %1</source>
        <translation>... et %1 autres</translation>
    </message>
    <message>
        <location filename="../export/expfildata.cpp" line="192"/>
        <source>Il file %1 è stato scritto senza le bolle che non può contenere:
%2</source>
        <translation>Le fichier %1 a été écrit sans les bons qu&apos;il ne peut pas contenir :
%2</translation>
    </message>
    <message>
        <source>Nessun nome libero per il file della bolla da %1.txt in %2</source>
        <translation>Aucun nom libre pour le fichier du bon à partir de %1.txt dans %2</translation>
    </message>
</context>
<context>
    <name>Lots</name>
    <message>
        <location filename="../lots/lots.cpp" line="21"/>
        <source>&apos;%1&apos; non è un valore intero valido</source>
        <translation>« %1 » n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <location filename="../lots/lots.cpp" line="83"/>
        <source>Nuova Bolla N:</source>
        <translation>Nouveau bon n° :</translation>
    </message>
    <message>
        <location filename="../lots/lots.cpp" line="91"/>
        <source>La bolla è stata registrata con il numero %1: il numero %2 è stato preso nel frattempo</source>
        <translation>Le bon a été enregistré sous le numéro %1 : le numéro %2 a été pris entre-temps</translation>
    </message>
    <message>
        <location filename="../lots/lots.cpp" line="148"/>
        <source>La bolla %1 non è più in archivio</source>
        <translation>Le bon %1 n&apos;est plus dans l&apos;archive</translation>
    </message>
    <message>
        <location filename="../lots/lots.cpp" line="152"/>
        <source>Modifica Bolla N:</source>
        <translation>Modifier le bon n° :</translation>
    </message>
    <message>
        <location filename="../lots/lots.cpp" line="173"/>
        <source>Cancellazione non possibile, Bolla precedente in corso.</source>
        <translation>Suppression impossible, bon précédent en cours.</translation>
    </message>
    <message>
        <location filename="../lots/lots.cpp" line="176"/>
        <source>Cancellare archivio Bolle? non sarà possibile recuperarlo.</source>
        <translation>Effacer l&apos;archive des bons ? Elle ne pourra pas être récupérée.</translation>
    </message>
    <message>
        <location filename="../lots/lots.cpp" line="182"/>
        <source>Archivio Bolle cancellato!</source>
        <translation>Archive des bons effacée !</translation>
    </message>
    <message>
        <location filename="../lots/lots.cpp" line="202"/>
        <source>La data iniziale viene dopo quella finale</source>
        <translation>La date de début est postérieure à la date de fin</translation>
    </message>
    <message>
        <location filename="../lots/lots.cpp" line="208"/>
        <source>&lt;nuovo produttore&gt;</source>
        <translation>&lt;nouveau producteur&gt;</translation>
    </message>
    <message>
        <location filename="../lots/lots.cpp" line="269"/>
        <source>Il produttore è stato registrato con il numero %1: il numero %2 è stato preso nel frattempo</source>
        <translation>Le producteur a été enregistré sous le numéro %1 : le numéro %2 a été pris entre-temps</translation>
    </message>
    <message>
        <source>Il produttore ha bisogno di un nome: scriverlo prima di salvare</source>
        <translation>Le producteur a besoin d&apos;un nom : le saisir avant d&apos;enregistrer</translation>
    </message>
</context>
<context>
    <name>MainCycle</name>
    <message>
        <location filename="../sampling/maincycle.cpp" line="53"/>
        <source>Trasf. =%1 %</source>
        <translation>Transf. =%1 %</translation>
    </message>
    <message>
        <location filename="../sampling/maincycle.cpp" line="57"/>
        <source>Trasf. interrotto (%1 %)</source>
        <translation>Transf. interrompu (%1 %)</translation>
    </message>
    <message>
        <location filename="../sampling/maincycle.cpp" line="79"/>
        <source>0 - Centralina off </source>
        <translation>0 - Centrale éteinte </translation>
    </message>
    <message>
        <location filename="../sampling/maincycle.cpp" line="230"/>
        <source>set Encoder orario</source>
        <translation>Codeur en sens horaire</translation>
    </message>
    <message>
        <location filename="../sampling/maincycle.cpp" line="231"/>
        <source>set Encoder antiorario</source>
        <translation>Codeur en sens antihoraire</translation>
    </message>
</context>
<context>
    <name>Producers</name>
    <message>
        <location filename="../lots/producerarchive.cpp" line="77"/>
        <source>Il produttore %1 non è più in archivio</source>
        <translation>Le producteur %1 n&apos;est plus dans l&apos;archive</translation>
    </message>
</context>
<context>
    <name>ProgramCommands</name>
    <message>
        <location filename="../programs/programcommands.cpp" line="13"/>
        <source>Modifica programma N. </source>
        <translation>Modifier le programme n° </translation>
    </message>
    <message>
        <location filename="../programs/programcommands.cpp" line="76"/>
        <source> Cancella Programma </source>
        <translation> Supprimer le programme </translation>
    </message>
    <message>
        <location filename="../programs/programcommands.cpp" line="82"/>
        <source>&apos;%1&apos; non è un valore intero valido</source>
        <translation>« %1 » n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <location filename="../programs/programcommands.cpp" line="84"/>
        <source>Il programma è quello corrente; non è possibile cancellarlo!</source>
        <translation>C&apos;est le programme en cours ; impossible de le supprimer !</translation>
    </message>
</context>
<context>
    <name>Programs</name>
    <message>
        <location filename="../programs/programs.cpp" line="104"/>
        <source>&apos;%1&apos; non è un valore intero valido (peso %2 della qualità %3)</source>
        <translation>« %1 » n&apos;est pas un nombre entier valide (poids %2 de la qualité %3)</translation>
    </message>
    <message>
        <location filename="../programs/programs.cpp" line="131"/>
        <source>Il codice %1 è stato usato nel frattempo da un&apos;altra stazione: il programma è salvato con il codice %2.</source>
        <translation>Le code %1 a été utilisé entre-temps par une autre station : le programme est enregistré sous le code %2.</translation>
    </message>
    <message>
        <location filename="../programs/programs.cpp" line="184"/>
        <source>Il programma %1 non è presente nell&apos;archivio.</source>
        <translation>Le programme %1 n&apos;est pas dans l&apos;archive.</translation>
    </message>
    <message>
        <location filename="../programs/programs.cpp" line="188"/>
        <source>Sono già memorizzati 99 programmi: cancellarne uno prima di crearne un altro.</source>
        <translation>99 programmes sont déjà enregistrés : supprimez-en un avant d&apos;en créer un autre.</translation>
    </message>
    <message>
        <location filename="../programs/programs.cpp" line="191"/>
        <source>Programma %1 non presente in archivio</source>
        <translation>Programme %1 absent de l&apos;archive</translation>
    </message>
    <message>
        <location filename="../programs/programs.cpp" line="277"/>
        <source>Il numero di programma %1 non può essere inviato alla centralina</source>
        <translation>Le numéro de programme %1 ne peut pas être envoyé à la centrale</translation>
    </message>
    <message>
        <location filename="../programs/programs.cpp" line="279"/>
        <source>Il programma %1 non può essere inviato alla centralina: qualità %2, classe %3, %4 &apos;%5&apos; non valido (%6)</source>
        <translation>Le programme %1 ne peut pas être envoyé à la centrale : qualité %2, classe %3, %4 « %5 » non valide (%6)</translation>
    </message>
    <message>
        <location filename="../programs/programs.cpp" line="298"/>
        <source>peso minimo</source>
        <translation>poids minimal</translation>
    </message>
    <message>
        <location filename="../programs/programs.cpp" line="298"/>
        <source>peso massimo</source>
        <translation>poids maximal</translation>
    </message>
    <message>
        <location filename="../programs/programs.cpp" line="299"/>
        <source>ci vuole un numero intero da 0 a %1</source>
        <translation>il faut un nombre entier de 0 à %1</translation>
    </message>
    <message>
        <location filename="../programs/programs.cpp" line="312"/>
        <source>uscita %1</source>
        <translation>sortie %1</translation>
    </message>
    <message>
        <location filename="../programs/programs.cpp" line="312"/>
        <source>ci vogliono due cifre</source>
        <translation>il faut deux chiffres</translation>
    </message>
    <message>
        <location filename="../programs/programs.cpp" line="331"/>
        <source>Il programma %1 non è presente nell&apos;archivio: non è stato inviato alla centralina.</source>
        <translation>Le programme %1 n&apos;est pas dans l&apos;archive : il n&apos;a pas été envoyé à la centrale.</translation>
    </message>
</context>
<context>
    <name>RejectUnit</name>
    <message>
        <location filename="../reject/rejectsupervision.cpp" line="7"/>
        <source>0-SCARTI off </source>
        <translation>0-REBUTS off </translation>
    </message>
    <message>
        <location filename="../reject/rejectsupervision.cpp" line="8"/>
        <source>? - errore scarti </source>
        <translation>? - erreur rebuts </translation>
    </message>
    <message>
        <location filename="../reject/rejectsupervision.cpp" line="12"/>
        <source>0 - SCARTI ON </source>
        <translation>0 - REBUTS ON </translation>
    </message>
    <message>
        <location filename="../reject/rejectsupervision.cpp" line="12"/>
        <source>1 - attesa scar.</source>
        <translation>1 - attente vidage</translation>
    </message>
    <message>
        <location filename="../reject/rejectsupervision.cpp" line="13"/>
        <source>2 - SCARICO</source>
        <translation>2 - VIDAGE</translation>
    </message>
    <message>
        <location filename="../reject/rejectsupervision.cpp" line="13"/>
        <source>3 - ass. tara</source>
        <translation>3 - acq. tare</translation>
    </message>
    <message>
        <location filename="../reject/rejectsupervision.cpp" line="14"/>
        <source>4 - tara in corso</source>
        <translation>4 - tare en cours</translation>
    </message>
    <message>
        <location filename="../reject/rejectsupervision.cpp" line="14"/>
        <source>5 - att. carico</source>
        <translation>5 - attente charge</translation>
    </message>
    <message>
        <location filename="../reject/rejectsupervision.cpp" line="15"/>
        <source>6 - Carico Sing.</source>
        <translation>6 - Charge simple</translation>
    </message>
    <message>
        <location filename="../reject/rejectsupervision.cpp" line="15"/>
        <source>7 - Ass. e Accum.</source>
        <translation>7 - Acq. et cumul</translation>
    </message>
    <message>
        <location filename="../reject/rejectsupervision.cpp" line="16"/>
        <source>8 - Doppia Carico</source>
        <translation>8 - Charge double</translation>
    </message>
    <message>
        <location filename="../reject/rejectsupervision.cpp" line="16"/>
        <source>9 - Ass. Accum. Pos.</source>
        <translation>9 - Acq. cumul pos.</translation>
    </message>
</context>
<context>
    <name>ReportOutput</name>
    <message>
        <location filename="../reports/reportoutput.cpp" line="42"/>
        <source>la coda non accetta lavori</source>
        <translation>la file n&apos;accepte pas de travaux</translation>
    </message>
    <message>
        <location filename="../reports/reportoutput.cpp" line="43"/>
        <source>la stampante è ferma</source>
        <translation>l&apos;imprimante est arrêtée</translation>
    </message>
    <message>
        <location filename="../reports/reportoutput.cpp" line="66"/>
        <source>Impossibile scrivere il file %1</source>
        <translation>Impossible d&apos;écrire le fichier %1</translation>
    </message>
    <message>
        <location filename="../reports/reportoutput.cpp" line="76"/>
        <source>Nessuna stampante installata: la stampa è nel file %1</source>
        <translation>Aucune imprimante installée : l&apos;impression se trouve dans le fichier %1</translation>
    </message>
    <message>
        <location filename="../reports/reportoutput.cpp" line="119"/>
        <source>La stampa su %1 non è riuscita: %2</source>
        <translation>L&apos;impression sur %1 a échoué : %2</translation>
    </message>
    <message>
        <location filename="../reports/reportoutput.cpp" line="128"/>
        <source>la stampante non ha accettato il lavoro</source>
        <translation>l&apos;imprimante n&apos;a pas accepté le travail</translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <location filename="../reports/reports.cpp" line="90"/>
        <source>La bolla %1 non è più in archivio</source>
        <translation>Le bon %1 n&apos;est plus dans l&apos;archive</translation>
    </message>
    <message>
        <location filename="../reports/reports.cpp" line="117"/>
        <source>Il programma %1 della bolla %2 non è in archivio: la bolla non può essere stampata</source>
        <translation>Le programme %1 du bon %2 n&apos;est pas dans l&apos;archive : le bon ne peut pas être imprimé</translation>
    </message>
    <message>
        <location filename="../reports/reports.cpp" line="135"/>
        <source>errore programma in stampa</source>
        <translation>erreur de programme à l&apos;impression</translation>
    </message>
    <message>
        <location filename="../reports/reports.cpp" line="144"/>
        <source>Non ci sono totali della bolla in corso da stampare</source>
        <translation>Il n&apos;y a pas de totaux du bon en cours à imprimer</translation>
    </message>
    <message>
        <location filename="../reports/reports.cpp" line="220"/>
        <source>non abilitata</source>
        <translation>non activée</translation>
    </message>
    <message>
        <location filename="../reports/reports.cpp" line="228"/>
        <source>destra</source>
        <translation>droite</translation>
    </message>
    <message>
        <location filename="../reports/reports.cpp" line="228"/>
        <source>sinistra</source>
        <translation>gauche</translation>
    </message>
    <message>
        <location filename="../reports/reports.cpp" line="281"/>
        <location filename="../reports/reports.cpp" line="289"/>
        <source> Stampa Programma </source>
        <translation> Imprimer le programme </translation>
    </message>
    <message>
        <location filename="../reports/reports.cpp" line="281"/>
        <source>Numero  Programmi</source>
        <translation>Nombre de programmes</translation>
    </message>
    <message>
        <location filename="../reports/reports.cpp" line="311"/>
        <source>Il produttore %1 non ha bolle dal %2 al %3</source>
        <translation>Le producteur %1 n&apos;a pas de bons du %2 au %3</translation>
    </message>
    <message>
        <location filename="../reports/reports.cpp" line="319"/>
        <source>Stampa Installazione</source>
        <translation>Imprimer l&apos;installation</translation>
    </message>
    <message>
        <source>TARA/LINEA</source>
        <translation>TARE/LIGNE</translation>
    </message>
    <message>
        <source>TARA/TAZZA</source>
        <translation>TARE/GODET</translation>
    </message>
    <message>
        <source>TARA INC.(%1gr)</source>
        <translation>TARE INC.(%1g)</translation>
    </message>
</context>
<context>
    <name>RunCommands</name>
    <message>
        <source>la stazione si chiude</source>
        <translation>la station se ferme</translation>
    </message>
    <message>
        <location filename="../sampling/runcommands.cpp" line="27"/>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>La centrale est éteinte, veuillez l&apos;allumer !</translation>
    </message>
    <message>
        <location filename="../sampling/runcommands.cpp" line="31"/>
        <source>I totali verranno azzerati, vuoi continuare ?</source>
        <translation>Les totaux vont être remis à zéro, voulez-vous continuer ?</translation>
    </message>
    <message>
        <location filename="../sampling/runcommands.cpp" line="94"/>
        <source>la centralina è spenta</source>
        <translation>la centrale est éteinte</translation>
    </message>
    <message>
        <location filename="../sampling/runcommands.cpp" line="99"/>
        <source>nessuna linea verso la centralina</source>
        <translation>aucune ligne vers la centrale</translation>
    </message>
    <message>
        <location filename="../sampling/runcommands.cpp" line="120"/>
        <source>la risposta della linea %1 non ha il formato dei totali</source>
        <translation>la réponse de la ligne %1 n&apos;a pas le format des totaux</translation>
    </message>
    <message>
        <location filename="../sampling/runcommands.cpp" line="145"/>
        <source>la centralina non ha risposto</source>
        <translation>la centrale n&apos;a pas répondu</translation>
    </message>
    <message>
        <location filename="../sampling/runcommands.cpp" line="146"/>
        <source>nessuna risposta dalla linea %1</source>
        <translation>aucune réponse de la ligne %1</translation>
    </message>
    <message>
        <location filename="../sampling/runcommands.cpp" line="154"/>
        <source>Produzione oraria = </source>
        <translation>Production horaire = </translation>
    </message>
    <message>
        <location filename="../sampling/runcommands.cpp" line="177"/>
        <source>Costo: %1 EUR</source>
        <translation>Coût : %1 EUR</translation>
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
        <translation>La centrale est éteinte, veuillez l&apos;allumer !</translation>
    </message>
    <message>
        <location filename="../app/runmenu.cpp" line="60"/>
        <source> Caricamento Programma </source>
        <translation> Chargement du programme </translation>
    </message>
    <message>
        <location filename="../app/runmenu.cpp" line="68"/>
        <source>&apos;%1&apos; non è un codice di programma valido</source>
        <translation>« %1 » n&apos;est pas un code de programme valide</translation>
    </message>
    <message>
        <location filename="../app/runmenu.cpp" line="71"/>
        <source>Caricamento del programma %1</source>
        <translation>Chargement du programme %1</translation>
    </message>
    <message>
        <location filename="../app/runmenu.cpp" line="83"/>
        <source>Non c&apos;è un programma corrente da modificare.</source>
        <translation>Il n&apos;y a pas de programme en cours à modifier.</translation>
    </message>
    <message>
        <location filename="../app/runmenu.cpp" line="92"/>
        <source>Modifica programma N. </source>
        <translation>Modifier le programme n° </translation>
    </message>
    <message>
        <location filename="../app/runmenu.cpp" line="102"/>
        <source>Invio del programma alla centralina</source>
        <translation>Envoi du programme à la centrale</translation>
    </message>
    <message>
        <location filename="../app/runmenu.cpp" line="117"/>
        <source>Azzeramento dei totali</source>
        <translation>Remise à zéro des totaux</translation>
    </message>
    <message>
        <location filename="../app/runmenu.cpp" line="122"/>
        <source>Lettura dei totali</source>
        <translation>Lecture des totaux</translation>
    </message>
    <message>
        <location filename="../app/runmenu.cpp" line="152"/>
        <source>Lettura dei totali per la stampa</source>
        <translation>Lecture des totaux pour l&apos;impression</translation>
    </message>
    <message>
        <location filename="../app/runmenu.cpp" line="162"/>
        <source>Tempi scarti</source>
        <translation>Temps de rebut</translation>
    </message>
    <message>
        <location filename="../app/runmenu.cpp" line="180"/>
        <source>Fine lavorazione</source>
        <translation>Fin du lot</translation>
    </message>
    <message>
        <location filename="../app/runmenu.cpp" line="187"/>
        <source>Allarme qualità</source>
        <translation>Alarme qualité</translation>
    </message>
</context>
<context>
    <name>RunningTotals</name>
    <message>
        <location filename="../sampling/runningtotals.cpp" line="116"/>
        <source>I totali della bolla in corso non sono stati salvati</source>
        <translation>Les totaux du bon en cours n&apos;ont pas été enregistrés</translation>
    </message>
</context>
<context>
    <name>ServiceCommands</name>
    <message>
        <location filename="../service/servicecommands.cpp" line="49"/>
        <source>Verificare che la macchina sia vuota, premere Yes per eseguire la calibrazione.</source>
        <translation>Vérifiez que la machine est vide, puis appuyez sur Oui pour effectuer l&apos;étalonnage.</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="59"/>
        <location filename="../service/servicecommands.cpp" line="152"/>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>La centrale est éteinte, veuillez l&apos;allumer !</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="72"/>
        <source>Il coefficiente della linea %1 deve essere un numero intero da 1 a 9999</source>
        <translation>Le coefficient de la ligne %1 doit être un nombre entier de 1 à 9999</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="97"/>
        <source>Coefficienti di calibrazione</source>
        <translation>Coefficients d&apos;étalonnage</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="120"/>
        <source>Il peso campione per linea deve essere da %1 a %2 grammi</source>
        <translation>Le poids de l&apos;échantillon par ligne doit être de %1 à %2 grammes</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="128"/>
        <source>Calibrazione</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="140"/>
        <source>Fine calibrazione</source>
        <translation>Fin de l&apos;étalonnage</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="147"/>
        <source>Servizio</source>
        <translation>Service</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="246"/>
        <source>Test netto memorizzato</source>
        <translation>Test du net mémorisé</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="257"/>
        <location filename="../service/servicecommands.cpp" line="284"/>
        <source>Fine test</source>
        <translation>Fin du test</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="263"/>
        <source>Termine Memorizzato non accettato!</source>
        <translation>Fin du mémorisé non acceptée !</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="274"/>
        <source>Test encoder</source>
        <translation>Test du codeur</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="301"/>
        <source>Test magneti</source>
        <translation>Test des aimants</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="309"/>
        <source>Fine test magneti</source>
        <translation>Fin du test des aimants</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="314"/>
        <source>La centralina non ha spento i magneti (U000): spegnere la macchina</source>
        <translation>La centrale n&apos;a pas éteint les aimants (U000) : éteignez la machine</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="339"/>
        <source>Controllo tazze</source>
        <translation>Contrôle des godets</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="348"/>
        <source>Fine controllo tazze</source>
        <translation>Fin du contrôle des godets</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="360"/>
        <source>Attenzione! nel quadro che segue è possibile alterare il funzionamento della macchina, si vuole proseguire?</source>
        <translation>Attention ! La fenêtre suivante permet d&apos;altérer le fonctionnement de la machine, voulez-vous continuer ?</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="377"/>
        <source>Linea %1: inizio e fine della finestra di lettura devono essere numeri da 1 a %2, l&apos;inizio minore della fine</source>
        <translation>Ligne %1 : le début et la fin de la fenêtre de lecture doivent être des nombres de 1 à %2, le début inférieur à la fin</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="430"/>
        <location filename="../service/servicecommands.cpp" line="479"/>
        <source>Fine oscilloscopio</source>
        <translation>Fin de l&apos;oscilloscope</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="455"/>
        <source>La linea va da 1 a 4 e la soglia da %1 a %2</source>
        <translation>La ligne va de 1 à 4 et le seuil de %1 à %2</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="467"/>
        <source>Oscilloscopio</source>
        <translation>Oscilloscope</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="481"/>
        <source>Fine funzione oscilloscopio... non eseguita!</source>
        <translation>Fin de la fonction oscilloscope... non exécutée !</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="496"/>
        <source>Impossibile scrivere le tracce su %1: %2. Il salvataggio su file è stato tolto.</source>
        <translation>Impossible d&apos;écrire les traces dans %1 : %2. L&apos;enregistrement dans un fichier a été désactivé.</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="510"/>
        <source>Reset centralina</source>
        <translation>Réinitialisation de la centrale</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="524"/>
        <source>La tabella tara mostra al più %1 tazze: numtazze è %2</source>
        <translation>La table des tares affiche au plus %1 godets : numtazze vaut %2</translation>
    </message>
    <message>
        <location filename="../service/servicecommands.cpp" line="534"/>
        <source>Lettura tabella tara</source>
        <translation>Lecture de la table des tares</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <location filename="../config/settingsstore.cpp" line="50"/>
        <source>Impossibile leggere il file delle impostazioni %1: %2</source>
        <translation>Impossible de lire le fichier de paramètres %1 : %2</translation>
    </message>
    <message>
        <location filename="../config/settingsstore.cpp" line="57"/>
        <source>Il file delle impostazioni %1 non è valido: %2</source>
        <translation>Le fichier de paramètres %1 n&apos;est pas valide : %2</translation>
    </message>
    <message>
        <location filename="../config/settingsstore.cpp" line="60"/>
        <source>non contiene un oggetto</source>
        <translation>ne contient pas d&apos;objet</translation>
    </message>
    <message>
        <location filename="../config/settingsstore.cpp" line="170"/>
        <source>Il file delle impostazioni %1 non è leggibile: nessun valore è stato scritto</source>
        <translation>Le fichier de paramètres %1 est illisible : aucune valeur n&apos;a été écrite</translation>
    </message>
    <message>
        <location filename="../config/settingsstore.cpp" line="177"/>
        <source>Il file delle impostazioni %1 non è valido e non può essere messo da parte; nessun valore è stato scritto</source>
        <translation>Le fichier de paramètres %1 n&apos;est pas valide et ne peut pas être mis de côté ; aucune valeur n&apos;a été écrite</translation>
    </message>
    <message>
        <location filename="../config/settingsstore.cpp" line="183"/>
        <source>Il file delle impostazioni non era valido ed è stato conservato come %1</source>
        <translation>Le fichier de paramètres n&apos;était pas valide et a été conservé sous %1</translation>
    </message>
    <message>
        <location filename="../config/settingsstore.cpp" line="202"/>
        <source>Impossibile scrivere %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>SetupCommands</name>
    <message>
        <location filename="../setup/setupcommands.cpp" line="38"/>
        <source>Attenzione! le modifiche apportate nel quadro che segue possono alterare il funzionamento della macchina. Si vuole proseguire?</source>
        <translation>Attention ! Les modifications apportées dans la fenêtre suivante peuvent altérer le fonctionnement de la machine. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <location filename="../setup/setupcommands.cpp" line="99"/>
        <source>Riavvio linee</source>
        <translation>Redémarrage des lignes</translation>
    </message>
    <message>
        <location filename="../setup/setupcommands.cpp" line="115"/>
        <source>Com non disponibile nel computer: %1. La stazione continua senza questa linea e riprova ad aprirla.</source>
        <translation>COM non disponible sur l&apos;ordinateur : %1. La station continue sans cette ligne et réessaie de l&apos;ouvrir.</translation>
    </message>
    <message>
        <location filename="../setup/setupcommands.cpp" line="132"/>
        <source>Rinfresco totali</source>
        <translation>Actualisation des totaux</translation>
    </message>
    <message>
        <location filename="../setup/setupcommands.cpp" line="139"/>
        <source>Directory Esportazione AS400</source>
        <translation>Dossier d&apos;exportation AS400</translation>
    </message>
    <message>
        <location filename="../setup/setupcommands.cpp" line="141"/>
        <source>text file (*.txt)</source>
        <translation>fichier texte (*.txt)</translation>
    </message>
</context>
<context>
    <name>Station</name>
    <message>
        <location filename="../app/station.cpp" line="170"/>
        <source>Costi del personale</source>
        <translation>Coûts du personnel</translation>
    </message>
    <message>
        <location filename="../app/station.cpp" line="340"/>
        <source>Il registro eventi %1 non può essere scritto (%2): la stazione lavora senza registro</source>
        <translation>Le journal des événements %1 ne peut pas être écrit (%2) : la station fonctionne sans journal</translation>
    </message>
    <message>
        <location filename="../app/station.cpp" line="416"/>
        <source>Bolla temporanea non presente!</source>
        <translation>Aucun bon temporaire !</translation>
    </message>
    <message>
        <location filename="../app/station.cpp" line="492"/>
        <source>Configurazione</source>
        <translation>Configuration</translation>
    </message>
</context>
<context>
    <name>StationOptions</name>
    <message>
        <source>Impossibile usare la cartella dei dati %1</source>
        <translation>Impossible d&apos;utiliser le dossier de données %1</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>L&apos;archivio %1 non esiste. Crearlo ora, vuoto?

No: la stazione parte senza archivio (le bolle non si archiviano finché l&apos;archivio non c&apos;è).</source>
        <translation>L&apos;archive %1 n&apos;existe pas. La créer maintenant, vide ?

Non : la station démarre sans archive (les bons ne sont archivés qu&apos;une fois l&apos;archive créée).</translation>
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
        <translation>Usage : campionatrice [-o] [--unattended] [--user-data] | --create-database | --database-role
  -o             ancienne centrale : ligne à 9600 bauds, ligne de configuration courte
                 (seulement comme premier paramètre)
  --unattended   répond OK ou Oui à chaque message et fenêtre modale et en écrit le
                 texte dans le journal des événements et sur la sortie d&apos;erreur standard
  --demo         station d&apos;essai : un bon fermé sans numéro de bon prend le numéro
                 DEMO et un compteur, ainsi les bons de l&apos;échantillon simulé sont archivés
  --create-database  crée les tables manquantes dans la base de données de l&apos;alias tavikdata
                 (section « databases » des paramètres ; sans elle, le fichier SQLite
                 tavikdata.sqlite du dossier de travail) et quitte
  --database-role  écrit l&apos;instruction SQL qui crée sur un serveur PostgreSQL l&apos;utilisateur
                 avec lequel la station accède à l&apos;archive (à passer à psql) et quitte
  --user-data    dossier de travail : campionatrice dans le dossier de données de l&apos;utilisateur
                 ($XDG_DATA_HOME, ~/.local/share), créé s&apos;il manque (le menu l&apos;utilise)
Installée par le paquet, la station utilise toujours le dossier de données de l&apos;utilisateur,
quel que soit son lancement (--create-database aussi) ; sinon, sans --user-data, le dossier courant.
</translation>
    </message>
    <message>
        <source>L&apos;archivio %1, usato finora da questa stazione, non c&apos;è più. La stazione parte senza archivio: le bolle non si archiviano. Rimettere il file al suo posto e riavviare; solo se è perduto, crearne uno nuovo con campionatrice --create-database.</source>
        <translation>L&apos;archive %1, utilisée jusqu&apos;ici par cette station, n&apos;existe plus. La station démarre sans archive : les bons ne sont pas archivés. Remettre le fichier à sa place et redémarrer ; seulement s&apos;il est perdu, en créer un nouveau avec campionatrice --create-database.</translation>
    </message>
    <message>
        <source>La stazione installata lavora nella cartella %1, ma il suo archivio è in %2, la cartella da cui è stata avviata. Spostare in %1 l&apos;archivio e gli altri file della stazione, poi riavviarla: nessun archivio vuoto è stato creato.</source>
        <translation>La station installée travaille dans le dossier %1, mais son archive est dans %2, le dossier d&apos;où elle a été lancée. Déplacer dans %1 l&apos;archive et les autres fichiers de la station, puis la redémarrer : aucune archive vide n&apos;a été créée.</translation>
    </message>
</context>
<context>
    <name>TCalibrazione_Linee</name>
    <message>
        <location filename="../service/calibration.cpp" line="16"/>
        <source>Calibrazione Linee</source>
        <translation>Étalonnage des lignes</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="18"/>
        <source>Procedura Automatica</source>
        <translation>Procédure automatique</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="20"/>
        <source>Peso Campione</source>
        <translation>Poids échantillon</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="31"/>
        <source>Inizia</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="33"/>
        <source>Fine</source>
        <extracomment>button: ends the calibration under way (a verb)</extracomment>
        <translation>Terminer</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="42"/>
        <source>Procedura Manuale</source>
        <translation>Procédure manuelle</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="44"/>
        <source>Linea</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="44"/>
        <source>- N° -</source>
        <translation>- N° -</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="44"/>
        <source>- KAPPA -</source>
        <translation>- KAPPA -</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="44"/>
        <source>Peso</source>
        <translation>Poids</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="62"/>
        <source>Correzione errori</source>
        <translation>Correction des erreurs</translation>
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
        <translation>Surpoids</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="67"/>
        <source>Sottopeso</source>
        <translation>Sous-poids</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="77"/>
        <source>Salva</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../service/calibration.cpp" line="103"/>
        <location filename="../service/calibration.cpp" line="109"/>
        <location filename="../service/calibration.cpp" line="116"/>
        <source>calibrazione in corso...</source>
        <translation>étalonnage en cours...</translation>
    </message>
</context>
<context>
    <name>TDataModule1</name>
    <message>
        <source>Creazione del contatore dei lotti non riuscita: %1</source>
        <translation>Création du compteur de lots impossible : %1</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="100"/>
        <source>Alias %1: manca il file del database SQLite</source>
        <translation>Alias %1 : le fichier de la base de données SQLite manque</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="109"/>
        <source>Alias %1 non valido: %2</source>
        <translation>Alias %1 non valide : %2</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="122"/>
        <source>Alias %1 non valido: %2 (atteso sqlite:FILE o postgresql://HOST:PORTA/DATABASE)</source>
        <translation>Alias %1 non valide : %2 (attendu sqlite:FILE ou postgresql://HOST:PORTA/DATABASE)</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="133"/>
        <source>L&apos;alias %1 nelle impostazioni non è un testo: %2</source>
        <translation>L&apos;alias %1 dans les paramètres n&apos;est pas un texte : %2</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="182"/>
        <location filename="../db/databaseacc.cpp" line="298"/>
        <location filename="../db/databaseacc.cpp" line="877"/>
        <source>Errore del database sulla tabella %1: %2</source>
        <translation>Erreur de base de données sur la table %1 : %2</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="325"/>
        <source>La connessione al database %1 si è interrotta; riprovare il comando</source>
        <translation>La connexion à la base de données %1 a été interrompue ; relancez la commande</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="352"/>
        <source>Impossibile iniziare una transazione sul database %1: %2</source>
        <translation>Impossible de démarrer une transaction sur la base de données %1 : %2</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="382"/>
        <source>Il database %1 non ha accettato le modifiche: %2</source>
        <translation>La base de données %1 n&apos;a pas accepté les modifications : %2</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="416"/>
        <source>Il database %1 non esiste: crearlo con &quot;campionatrice --create-database&quot;</source>
        <translation>La base de données %1 n&apos;existe pas : créez-la avec « campionatrice --create-database »</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="418"/>
        <source>Il driver di database %1 non è installato</source>
        <translation>Le pilote de base de données %1 n&apos;est pas installé</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="444"/>
        <source>Impossibile aprire il database %1: %2</source>
        <translation>Impossible d&apos;ouvrir la base de données %1 : %2</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="456"/>
        <source>Impossibile usare il database %1: %2</source>
        <translation>Impossible d&apos;utiliser la base de données %1 : %2</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="505"/>
        <location filename="../db/databaseacc.cpp" line="544"/>
        <source>Impossibile leggere il database %1: %2</source>
        <translation>Impossible de lire la base de données %1 : %2</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="570"/>
        <source>Aggiornamento della tabella %1 non riuscito: %2</source>
        <translation>La mise à jour de la table %1 a échoué : %2</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="581"/>
        <source>manca la colonna obbligatoria %1</source>
        <translation>la colonne obligatoire %1 manque</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="604"/>
        <source>la chiave %1 è dichiarata con la tabella: ricreare la tabella</source>
        <translation>la clé %1 est déclarée avec la table : recréez la table</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="652"/>
        <source>Creazione della tabella %1 non riuscita: %2</source>
        <translation>La création de la table %1 a échoué : %2</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="771"/>
        <source>Il valore %1 non entra nel campo %2</source>
        <translation>La valeur %1 n&apos;entre pas dans le champ %2</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="851"/>
        <location filename="../db/databaseacc.cpp" line="1315"/>
        <source>La tabella %1 non è in modifica</source>
        <translation>La table %1 n&apos;est pas en modification</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="897"/>
        <source>La tabella %1 non esiste nel database</source>
        <translation>La table %1 n&apos;existe pas dans la base de données</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="1189"/>
        <source>La tabella %1 non ha un record corrente da modificare</source>
        <translation>La table %1 n&apos;a pas d&apos;enregistrement courant à modifier</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="1235"/>
        <source>&apos;%1&apos; non è un valore intero valido per il campo %2</source>
        <translation>« %1 » n&apos;est pas un nombre entier valide pour le champ %2</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="1244"/>
        <source>&apos;%1&apos; non è un numero valido per il campo %2</source>
        <translation>« %1 » n&apos;est pas un nombre valide pour le champ %2</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="1252"/>
        <source>&apos;%1&apos; non è una data valida per il campo %2</source>
        <translation>« %1 » n&apos;est pas une date valide pour le champ %2</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="1275"/>
        <source>Il campo &apos;%1&apos; della tabella %2 deve avere un valore</source>
        <translation>Le champ « %1 » de la table %2 doit avoir une valeur</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="1309"/>
        <source>Nessun numero libero nella tabella %1: altre stazioni la cambiano senza sosta</source>
        <translation>Aucun numéro libre dans la table %1 : d&apos;autres stations la modifient sans arrêt</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="1318"/>
        <source>Il record della tabella %1 contiene un valore non valido e non è stato salvato</source>
        <translation>L&apos;enregistrement de la table %1 contient une valeur non valide et n&apos;a pas été enregistré</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="1366"/>
        <source>Il record della tabella %1 è stato modificato o cancellato da un&apos;altra stazione: la modifica non è stata salvata. Rileggere i dati e riprovare.</source>
        <translation>L&apos;enregistrement de la table %1 a été modifié ou supprimé par une autre station : la modification n&apos;a pas été enregistrée. Relisez les données et réessayez.</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="1383"/>
        <source>La tabella %1 non ha un record corrente da cancellare</source>
        <translation>La table %1 n&apos;a pas d&apos;enregistrement courant à supprimer</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="1404"/>
        <source>Il record della tabella %1 è stato modificato o cancellato da un&apos;altra stazione: non è stato cancellato.</source>
        <translation>L&apos;enregistrement de la table %1 a été modifié ou supprimé par une autre station : il n&apos;a pas été supprimé.</translation>
    </message>
    <message>
        <location filename="../db/databaseacc.cpp" line="746"/>
        <source>La tabella %1 non ha il campo %2</source>
        <translation>La table %1 n&apos;a pas de champ %2</translation>
    </message>
    <message>
        <source>il file dell&apos;archivio %1 non c&apos;è più (cancellato o spostato mentre la stazione lavorava): rimetterlo al suo posto e riavviare la stazione</source>
        <translation>le fichier de l&apos;archive %1 n&apos;existe plus (supprimé ou déplacé pendant que la station travaillait) : le remettre à sa place et redémarrer la station</translation>
    </message>
    <message>
        <source>il file dell&apos;archivio %1 è stato sostituito da un altro mentre la stazione lavorava: riavviare la stazione per usare quello nuovo</source>
        <translation>le fichier de l&apos;archive %1 a été remplacé par un autre pendant que la station travaillait : redémarrer la station pour utiliser le nouveau</translation>
    </message>
    <message>
        <source>La password dell&apos;archivio nelle impostazioni (sezione %1) non è un testo</source>
        <translation>Le mot de passe de l&apos;archive dans les réglages (section %1) n&apos;est pas un texte</translation>
    </message>
</context>
<context>
    <name>TErr_map</name>
    <message>
        <location filename="../reject/errmap.cpp" line="12"/>
        <source>Programma Peso = 0</source>
        <translation>Programme poids = 0</translation>
    </message>
    <message>
        <location filename="../reject/errmap.cpp" line="13"/>
        <source>Set-Up Singola/Doppia</source>
        <translation>Configuration simple/double</translation>
    </message>
    <message>
        <location filename="../reject/errmap.cpp" line="14"/>
        <source>Set-Up i due rele di carico = 0</source>
        <translation>Configuration : les deux relais de charge = 0</translation>
    </message>
    <message>
        <location filename="../reject/errmap.cpp" line="15"/>
        <source>Set-Up i due rele di scarico = 0</source>
        <translation>Configuration : les deux relais de décharge = 0</translation>
    </message>
    <message>
        <location filename="../reject/errmap.cpp" line="16"/>
        <source>Set-Up k-Peso = 0</source>
        <translation>Configuration : coeff. poids = 0</translation>
    </message>
    <message>
        <location filename="../reject/errmap.cpp" line="17"/>
        <source>rele Scarico Destro non assegnato</source>
        <translation>relais de décharge droit non affecté</translation>
    </message>
    <message>
        <location filename="../reject/errmap.cpp" line="18"/>
        <source>rele Scarico Sinistro non assegnato</source>
        <translation>relais de décharge gauche non affecté</translation>
    </message>
    <message>
        <location filename="../reject/errmap.cpp" line="19"/>
        <source>Doppia manca 1 rele o 1 sensore di carico</source>
        <translation>Double : il manque 1 relais ou 1 capteur de charge</translation>
    </message>
    <message>
        <location filename="../reject/errmap.cpp" line="20"/>
        <source>comandi J/K errati</source>
        <translation>commandes J/K erronées</translation>
    </message>
    <message>
        <location filename="../reject/errmap.cpp" line="21"/>
        <source>Ciclo On Tara valore errato</source>
        <translation>Cycle On Tare : valeur erronée</translation>
    </message>
    <message>
        <location filename="../reject/errmap.cpp" line="22"/>
        <source>seriale Ricezione buffer pieno</source>
        <translation>série : tampon de réception plein</translation>
    </message>
    <message>
        <location filename="../reject/errmap.cpp" line="23"/>
        <source>seriale Trasmissione Time-Out</source>
        <translation>série : délai de transmission dépassé</translation>
    </message>
    <message>
        <location filename="../reject/errmap.cpp" line="32"/>
        <source>Errori Centralina Scarti</source>
        <translation>Erreurs de la centrale de rebuts</translation>
    </message>
    <message>
        <location filename="../reject/errmap.cpp" line="70"/>
        <source>Codici di errore sconosciuti: %1</source>
        <translation>Codes d&apos;erreur inconnus : %1</translation>
    </message>
</context>
<context>
    <name>TImpAzienda</name>
    <message>
        <location filename="../lots/costs.cpp" line="99"/>
        <source>Impostazione Azienda</source>
        <translation>Paramètres de l&apos;entreprise</translation>
    </message>
    <message>
        <location filename="../lots/costs.cpp" line="101"/>
        <source>Intestazione Azienda</source>
        <translation>En-tête de l&apos;entreprise</translation>
    </message>
</context>
<context>
    <name>TImpCosti</name>
    <message>
        <location filename="../lots/crew.cpp" line="86"/>
        <source>Categoria %1: il numero di persone deve essere un numero intero da 0 a %2</source>
        <translation>Catégorie %1 : le nombre de personnes doit être un nombre entier de 0 à %2</translation>
    </message>
    <message>
        <location filename="../lots/crew.cpp" line="90"/>
        <source>Categoria %1: il costo orario deve essere da 0 a %2 lire (%3 EUR)</source>
        <translation>Catégorie %1 : le coût horaire doit être de 0 à %2 lires (%3 EUR)</translation>
    </message>
    <message>
        <location filename="../lots/costs.cpp" line="18"/>
        <source>Impostazione Costi</source>
        <translation>Paramètres des coûts</translation>
    </message>
    <message>
        <location filename="../lots/costs.cpp" line="21"/>
        <source>N. Persone</source>
        <translation>Nb personnes</translation>
    </message>
    <message>
        <location filename="../lots/costs.cpp" line="22"/>
        <source>Costo Orario</source>
        <translation>Coût horaire</translation>
    </message>
    <message>
        <location filename="../lots/costs.cpp" line="36"/>
        <source>Categoria %1</source>
        <translation>Catégorie %1</translation>
    </message>
    <message>
        <location filename="../lots/costs.cpp" line="65"/>
        <source>Costo orario complessivo</source>
        <translation>Coût horaire total</translation>
    </message>
    <message>
        <location filename="../lots/costs.cpp" line="68"/>
        <source>Costo / Minuto</source>
        <translation>Coût / minute</translation>
    </message>
</context>
<context>
    <name>TInstallazione</name>
    <message>
        <location filename="../setup/installationrules.cpp" line="24"/>
        <source>%1: scrivere un numero da %2 a %3 (ora &quot;%4&quot;)</source>
        <translation>%1 : saisir un nombre de %2 à %3 (actuellement « %4 »)</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="145"/>
        <location filename="../setup/installationrules.cpp" line="72"/>
        <source>ritardo FC</source>
        <translation>retard FE</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="82"/>
        <location filename="../setup/installationrules.cpp" line="74"/>
        <source>Durata Att.</source>
        <translation>Durée act.</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="129"/>
        <location filename="../setup/installationrules.cpp" line="76"/>
        <source>Rit. Tara</source>
        <translation>Retard tare</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="141"/>
        <location filename="../setup/installationrules.cpp" line="77"/>
        <source>Dist. FC</source>
        <translation>Dist. FE</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="143"/>
        <location filename="../setup/installationrules.cpp" line="78"/>
        <source>Durata FC</source>
        <translation>Durée FE</translation>
    </message>
    <message>
        <location filename="../setup/installationrules.cpp" line="80"/>
        <source>Distanza Uscite, Us. %1</source>
        <translation>Distance des sorties, Sortie %1</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="98"/>
        <location filename="../setup/installationrules.cpp" line="81"/>
        <source>Apertura Magneti</source>
        <translation>Ouverture des aimants</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="96"/>
        <location filename="../setup/installationrules.cpp" line="82"/>
        <source>Fase Zero Encoder</source>
        <translation>Phase zéro du codeur</translation>
    </message>
    <message>
        <location filename="../setup/installationrules.cpp" line="84"/>
        <source>Lettura I, Linea %1</source>
        <translation>Lecture D, ligne %1</translation>
    </message>
    <message>
        <location filename="../setup/installationrules.cpp" line="85"/>
        <source>Lettura F, Linea %1</source>
        <translation>Lecture F, ligne %1</translation>
    </message>
    <message>
        <location filename="../setup/installationrules.cpp" line="88"/>
        <source>Lettura I/F, Linea %1: l&apos;inizio (%2) deve venire prima della fine (%3)</source>
        <translation>Lecture D/F, ligne %1 : le début (%2) doit précéder la fin (%3)</translation>
    </message>
    <message>
        <location filename="../setup/installationrules.cpp" line="92"/>
        <source>K-peso, Linea %1</source>
        <translation>Coeff. poids, ligne %1</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="133"/>
        <location filename="../setup/installationrules.cpp" line="96"/>
        <source>Numero Tazze/L.</source>
        <translation>Nombre de godets/L.</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="47"/>
        <source>non abilitata</source>
        <translation>non activée</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="55"/>
        <source>Installazione</source>
        <translation>Installation</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="61"/>
        <source>Macchina</source>
        <translation>Machine</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="63"/>
        <source>Seriale Centralina</source>
        <translation>Série centrale</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="63"/>
        <source>Seriale S. Barcode</source>
        <translation>Série lecteur codes</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="63"/>
        <source>Seriale S. Scarti</source>
        <translation>Série unité rebuts</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="74"/>
        <source>variabile</source>
        <translation>variable</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="74"/>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="76"/>
        <source>Numero linee</source>
        <translation>Nombre de lignes</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="78"/>
        <source>Numero Uscite</source>
        <translation>Nombre de sorties</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="80"/>
        <source>Tipo attiv. Magn.</source>
        <translation>Type activ. aimants</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="87"/>
        <source>verso rotazione encoder</source>
        <translation>sens de rotation du codeur</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="92"/>
        <source>Parametri Pesatura</source>
        <translation>Paramètres de pesage</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="101"/>
        <source>Qualità%1</source>
        <translation>Qualité %1</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="103"/>
        <source>Linea %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="115"/>
        <source>Lettura I/F</source>
        <translation>Lecture D/F</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="116"/>
        <source>K-peso</source>
        <translation>Coeff. poids</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="117"/>
        <source>Qualita linee</source>
        <translation>Qualité par ligne</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="122"/>
        <source>Sistema Tara</source>
        <translation>Système de tare</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="125"/>
        <source>TARA/LINEA</source>
        <translation>TARE/LIGNE</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="125"/>
        <source>TARA/TAZZA</source>
        <translation>TARE/GODET</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="126"/>
        <source>TARA INC.(%1gr)</source>
        <translation>TARE INC.(%1g)</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="131"/>
        <source>Tipo Tara</source>
        <translation>Type de tare</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="136"/>
        <source>Fine Campione</source>
        <translation>Fin d&apos;échantillon</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="151"/>
        <source>Uscite</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="153"/>
        <source>Distanza Uscite</source>
        <translation>Distance des sorties</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="157"/>
        <source>Us. %1</source>
        <translation>Sort. %1</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="165"/>
        <source>Stampa</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="168"/>
        <source>Salva</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="194"/>
        <source>orario</source>
        <translation>horaire</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="194"/>
        <source>antiorario</source>
        <translation>antihoraire</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="214"/>
        <source>60% /3 Passi</source>
        <translation>60% /3 pas</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="214"/>
        <source>100% /3 Passi</source>
        <translation>100% /3 pas</translation>
    </message>
</context>
<context>
    <name>TListaBolla</name>
    <message>
        <location filename="../lots/tlistabolla.cpp" line="20"/>
        <source>Grafici distribuzione</source>
        <translation>Graphiques de répartition</translation>
    </message>
    <message>
        <location filename="../lots/tlistabolla.cpp" line="8"/>
        <source>Lista Bolle</source>
        <translation>Liste des bons</translation>
    </message>
    <message>
        <location filename="../lots/tlistabolla.cpp" line="8"/>
        <source>Numero  Bolle</source>
        <translation>Nombre de bons</translation>
    </message>
    <message>
        <location filename="../lots/tlistabolla.cpp" line="8"/>
        <source>Selezionare la Bolla</source>
        <translation>Sélectionnez le bon</translation>
    </message>
    <message>
        <location filename="../lots/tlistabolla.cpp" line="12"/>
        <source>Partita</source>
        <extracomment>check box: print the lot projected onto its whole quantity</extracomment>
        <translation>Lot</translation>
    </message>
    <message>
        <location filename="../lots/tlistabolla.cpp" line="14"/>
        <source>Scarto</source>
        <translation>Rebut</translation>
    </message>
</context>
<context>
    <name>TListaProduttori</name>
    <message>
        <location filename="../lots/producers.cpp" line="31"/>
        <location filename="../lots/producers.cpp" line="37"/>
        <source>Lista Produttori</source>
        <translation>Liste des producteurs</translation>
    </message>
    <message>
        <location filename="../lots/producers.cpp" line="31"/>
        <source>Numero  Produttori</source>
        <translation>Nombre de producteurs</translation>
    </message>
    <message>
        <location filename="../lots/producers.cpp" line="32"/>
        <source>Selezionare il produttore</source>
        <translation>Sélectionnez le producteur</translation>
    </message>
    <message>
        <location filename="../lots/producers.cpp" line="37"/>
        <source>Numero Produttori</source>
        <translation>Nombre de producteurs</translation>
    </message>
    <message>
        <location filename="../lots/producers.cpp" line="37"/>
        <source>selezionare il produttore</source>
        <translation>sélectionnez le producteur</translation>
    </message>
</context>
<context>
    <name>TListaProgrammi</name>
    <message>
        <location filename="../programs/tlistaprogrammi.cpp" line="4"/>
        <source>Lista Programmi</source>
        <translation>Liste des programmes</translation>
    </message>
    <message>
        <location filename="../programs/tlistaprogrammi.cpp" line="4"/>
        <source>Numero  Programmi</source>
        <translation>Nombre de programmes</translation>
    </message>
    <message>
        <location filename="../programs/tlistaprogrammi.cpp" line="6"/>
        <source>Selezionare il programma: un clic o Invio lo sceglie, Esc annulla</source>
        <translation>Sélectionnez le programme : un clic ou Entrée le choisit, Échap annule</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <location filename="../app/languages.cpp" line="131"/>
        <source>Morvel Campionatrice</source>
        <translation>Morvel Échantillonneuse</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="204"/>
        <source>&amp;Lavorazione</source>
        <translation>&amp;Travail</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="213"/>
        <source>Programma  (F2)</source>
        <translation>Programme  (F2)</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="215"/>
        <source>&amp;Modifica P/U  (F6)</source>
        <translation>&amp;Modifier P/S  (F6)</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="216"/>
        <source>&amp;Azzeramento   (F8)</source>
        <translation>&amp;Remise à zéro   (F8)</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="217"/>
        <source>&amp;Dati   (F3)</source>
        <translation>&amp;Données   (F3)</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="218"/>
        <source>&amp;Totali</source>
        <translation>&amp;Totaux</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="219"/>
        <source>&amp;Stampa   (F7)</source>
        <translation>&amp;Imprimer   (F7)</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="220"/>
        <source>&amp;Fine Lavorazione (F9)</source>
        <translation>&amp;Fin du lot (F9)</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="222"/>
        <source>&amp;Programmi</source>
        <translation>&amp;Programmes</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="230"/>
        <location filename="../app/tmain.cpp" line="255"/>
        <location filename="../app/tmain.cpp" line="269"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="231"/>
        <location filename="../app/tmain.cpp" line="270"/>
        <source>&amp;Nuovo</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="232"/>
        <source>Co&amp;pia</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="233"/>
        <location filename="../app/tmain.cpp" line="257"/>
        <location filename="../app/tmain.cpp" line="271"/>
        <source>&amp;Cancella</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="234"/>
        <location filename="../app/tmain.cpp" line="258"/>
        <location filename="../app/tmain.cpp" line="272"/>
        <source>&amp;Stampa</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="238"/>
        <source>Control dbase</source>
        <translation>Contrôle de la base de données</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="253"/>
        <source>&amp;Bolle</source>
        <translation>&amp;Bons de livraison</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="256"/>
        <source>&amp;Nuova</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="260"/>
        <source>&amp;Opzioni Archivio</source>
        <translation>&amp;Options d&apos;archive</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="262"/>
        <source>esporta per Date</source>
        <translation>exporter par dates</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="263"/>
        <source>esporta giornaliero</source>
        <translation>exporter le jour</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="265"/>
        <source>&amp;Azzeramento Bolle</source>
        <translation>&amp;Effacer les bons</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="267"/>
        <source>Pro&amp;duttori</source>
        <translation>Pro&amp;ducteurs</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="275"/>
        <source>&amp;Azzera Produttori</source>
        <translation>&amp;Effacer les producteurs</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="278"/>
        <location filename="../app/tmain.cpp" line="280"/>
        <source>&amp;Fine</source>
        <extracomment>menu: leaving the program</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="282"/>
        <source>&amp;Servizio</source>
        <translation>&amp;Service</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="284"/>
        <source>&amp;Installazione</source>
        <translation>&amp;Installation</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="288"/>
        <source>&amp;Calibratrice</source>
        <translation>&amp;Calibreuse</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="289"/>
        <source>&amp;Programma</source>
        <translation>&amp;Programme</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="291"/>
        <source>&amp;Salva su Penna USB</source>
        <translation>&amp;Enregistrer sur clé USB</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="294"/>
        <source>&amp;Ripristina da Penna USB</source>
        <translation>&amp;Restaurer depuis la clé USB</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="298"/>
        <source>&amp;Assistenza</source>
        <translation>&amp;Assistance</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="301"/>
        <source>Controllo CE&amp;LLE</source>
        <translation>Contrôle des CE&amp;LLULES</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="302"/>
        <source>&amp;Memorizzato</source>
        <translation>&amp;Net mémorisé</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="303"/>
        <source>&amp;Encoder</source>
        <translation>&amp;Codeur</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="304"/>
        <source>&amp;Test Magneti</source>
        <translation>&amp;Test des aimants</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="305"/>
        <source>Co&amp;ntrollo Tazze</source>
        <translation>Co&amp;ntrôle des godets</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="306"/>
        <source>&amp;Calibrazione</source>
        <translation>&amp;Étalonnage</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="307"/>
        <source>Ta&amp;bella Tara</source>
        <translation>Ta&amp;ble des tares</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="308"/>
        <source>&amp;Oscilloscopio</source>
        <translation>&amp;Oscilloscope</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="309"/>
        <source>&amp;Reset Centralina</source>
        <translation>&amp;Réinitialiser la centrale</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="311"/>
        <source>Co&amp;ntrollo Remoto</source>
        <translation>Co&amp;ntrôle à distance</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="315"/>
        <source>&amp;Settaggi</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="316"/>
        <source>&amp;Connesione</source>
        <translation>&amp;Connexion</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="317"/>
        <source>&amp;Disconnetti</source>
        <translation>&amp;Déconnecter</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="319"/>
        <source>Aggiorna Tempi Scarti</source>
        <translation>Mettre à jour les temps de rebut</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="320"/>
        <source>Mappa errori Kestin</source>
        <translation>Carte des erreurs Kestin</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="322"/>
        <source>Costi personale</source>
        <translation>Coûts du personnel</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="323"/>
        <source>Dati azienda</source>
        <translation>Données de l&apos;entreprise</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="327"/>
        <source>&amp;Lingua</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="329"/>
        <source>Italiano</source>
        <translation>Italien</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="329"/>
        <source>Spagnolo</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="329"/>
        <source>Portoghese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="329"/>
        <source>Inglese</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="330"/>
        <source>Francese</source>
        <translation>Français</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="330"/>
        <source>Tedesco</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="330"/>
        <source>Greco</source>
        <translation>Grec</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="337"/>
        <source>Cinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="337"/>
        <source>Russo</source>
        <translation>Russe</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="338"/>
        <source>Indiano</source>
        <translation>Indien</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="345"/>
        <source>&amp;Aiuto</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="347"/>
        <source>&amp;Controllo Aggiornamenti On-line</source>
        <translation>&amp;Rechercher des mises à jour</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="362"/>
        <source>Calibro</source>
        <translation>Calibre</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="362"/>
        <source>Peso</source>
        <translation>Poids</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="362"/>
        <source>Totale</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="363"/>
        <source>Percentuale</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="403"/>
        <location filename="../app/tmain.cpp" line="439"/>
        <source>Qualita %1</source>
        <translation>Qualité %1</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="441"/>
        <source>TOTALE</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="451"/>
        <source>Bolla</source>
        <extracomment>the delivery note of the lot being sampled</extracomment>
        <translation>Bon</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="459"/>
        <source>Numero Bolla:</source>
        <translation>Numéro du bon :</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="461"/>
        <source>Totale Partita kg:</source>
        <translation>Total du lot kg :</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="463"/>
        <source>Preview stampa</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="469"/>
        <source>Macchina</source>
        <translation>Machine</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="475"/>
        <source>tazze sbagliate</source>
        <translation>godets erronés</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="480"/>
        <source>Tazza</source>
        <translation>Godet</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="484"/>
        <source>Blocco Alimentazione</source>
        <translation>Alimentation bloquée</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="499"/>
        <source>lista Barcode </source>
        <translation>liste des codes-barres </translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="644"/>
        <source>Limiti Qualità Superati</source>
        <translation>Limites de qualité dépassées</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="645"/>
        <source>clicca qui per cancellare</source>
        <translation>cliquez ici pour effacer</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="756"/>
        <source>Programma %1</source>
        <translation>Programme %1</translation>
    </message>
    <message>
        <location filename="../app/tmain.cpp" line="757"/>
        <source>non in archivio</source>
        <translation>absent de l&apos;archive</translation>
    </message>
</context>
<context>
    <name>TModDati</name>
    <message>
        <location filename="../lots/tmoddati.cpp" line="14"/>
        <source>Dati Bolla</source>
        <translation>Données du bon</translation>
    </message>
    <message>
        <location filename="../lots/tmoddati.cpp" line="33"/>
        <location filename="../lots/tmoddati.cpp" line="71"/>
        <source>Bolla ritiro N:</source>
        <translation>Bon de réception n° :</translation>
    </message>
    <message>
        <location filename="../lots/tmoddati.cpp" line="34"/>
        <location filename="../lots/tmoddati.cpp" line="72"/>
        <source>Totale Partita kg:</source>
        <translation>Total du lot kg :</translation>
    </message>
    <message>
        <location filename="../lots/tmoddati.cpp" line="37"/>
        <source>Produttore</source>
        <translation>Producteur</translation>
    </message>
    <message>
        <location filename="../lots/tmoddati.cpp" line="39"/>
        <source>Cambia</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location filename="../lots/tmoddati.cpp" line="46"/>
        <location filename="../lots/tmoddati.cpp" line="73"/>
        <source>Codice :</source>
        <translation>Code :</translation>
    </message>
    <message>
        <location filename="../lots/tmoddati.cpp" line="47"/>
        <location filename="../lots/tmoddati.cpp" line="74"/>
        <source>Descrizione :</source>
        <translation>Description :</translation>
    </message>
    <message>
        <location filename="../lots/tmoddati.cpp" line="50"/>
        <location filename="../lots/tmoddati.cpp" line="75"/>
        <source>Note :</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <location filename="../lots/tmoddati.cpp" line="53"/>
        <source>Salva</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>TNewBolla</name>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="52"/>
        <location filename="../lots/tnewbolla.cpp" line="73"/>
        <source>Bolla</source>
        <translation>Bon</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="59"/>
        <source>Programma</source>
        <translation>Programme</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="85"/>
        <location filename="../lots/tnewbolla.cpp" line="282"/>
        <source>Numero :</source>
        <translation>Numéro :</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="87"/>
        <source>Data Bolla</source>
        <translation>Date du bon</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="92"/>
        <location filename="../lots/tnewbolla.cpp" line="282"/>
        <source>Produttore</source>
        <translation>Producteur</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="97"/>
        <source>Cambia</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="102"/>
        <location filename="../lots/tnewbolla.cpp" line="282"/>
        <source>Codice :</source>
        <translation>Code :</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="110"/>
        <location filename="../lots/tnewbolla.cpp" line="283"/>
        <source>Note</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="118"/>
        <location filename="../lots/tnewbolla.cpp" line="283"/>
        <source>Tot Partita</source>
        <translation>Tot. lot</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="127"/>
        <location filename="../lots/tnewbolla.cpp" line="283"/>
        <source>Codice a Barre</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="138"/>
        <source>Ripartizione Calibri</source>
        <translation>Répartition des calibres</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="147"/>
        <source>Calibro</source>
        <translation>Calibre</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="147"/>
        <source>Peso</source>
        <translation>Poids</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="147"/>
        <source>Totale</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="147"/>
        <source>Percentuale</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="173"/>
        <location filename="../lots/tnewbolla.cpp" line="182"/>
        <source>Qualita %1</source>
        <translation>Qualité %1</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="182"/>
        <source>TOTALE</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="201"/>
        <source>Salva</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="206"/>
        <source>Ricalcolo</source>
        <translation>Recalcul</translation>
    </message>
    <message>
        <location filename="../lots/tnewbolla.cpp" line="208"/>
        <source>Partita</source>
        <translation>Lot</translation>
    </message>
</context>
<context>
    <name>TNewProgram</name>
    <message>
        <location filename="../programs/tnewprogram.cpp" line="36"/>
        <source>Nuovo programma</source>
        <translation>Nouveau programme</translation>
    </message>
    <message>
        <location filename="../programs/tnewprogram.cpp" line="45"/>
        <source>Descrizione</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../programs/tnewprogram.cpp" line="47"/>
        <source>Codice</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../programs/tnewprogram.cpp" line="60"/>
        <source>Salva</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../programs/tnewprogram.cpp" line="87"/>
        <source>Pesi Qualita %1</source>
        <translation>Poids qualité %1</translation>
    </message>
    <message>
        <location filename="../programs/tnewprogram.cpp" line="91"/>
        <source>Classe</source>
        <translation>Classe</translation>
    </message>
    <message>
        <location filename="../programs/tnewprogram.cpp" line="92"/>
        <source>Calibro</source>
        <translation>Calibre</translation>
    </message>
    <message>
        <location filename="../programs/tnewprogram.cpp" line="93"/>
        <source>Peso minimo</source>
        <translation>Poids minimal</translation>
    </message>
    <message>
        <location filename="../programs/tnewprogram.cpp" line="94"/>
        <source>Peso massimo</source>
        <translation>Poids maximal</translation>
    </message>
    <message>
        <location filename="../programs/tnewprogram.cpp" line="95"/>
        <source>Uscita %1</source>
        <translation>Sortie %1</translation>
    </message>
    <message>
        <location filename="../programs/tnewprogram.cpp" line="246"/>
        <source>&apos;%1&apos; non è un valore intero valido</source>
        <translation>« %1 » n&apos;est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>TParProg</name>
    <message>
        <location filename="../setup/installation.cpp" line="284"/>
        <source>Parametri  Programma</source>
        <translation>Paramètres du programme</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="286"/>
        <source>Flag Generali</source>
        <translation>Indicateurs généraux</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="294"/>
        <source>Archiviazione</source>
        <translation>Archivage</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="295"/>
        <source>Stampa grammature</source>
        <translation>Imprimer les poids</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="296"/>
        <source>Trasmis. al remoto</source>
        <translation>Transmis. à distance</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="297"/>
        <source>Stampa Bolla</source>
        <translation>Imprimer le bon</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="298"/>
        <source>Fine Partita Autom.</source>
        <translation>Fin de lot autom.</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="311"/>
        <source>Grafici distribuzione</source>
        <translation>Graphiques de répartition</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="299"/>
        <source>Totali espressi in</source>
        <translation>Totaux exprimés en</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="301"/>
        <source>grammi</source>
        <translation>grammes</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="301"/>
        <source>Kilogrammi</source>
        <translation>Kilogrammes</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="312"/>
        <source>Numero Copie Bolle</source>
        <translation>Nombre de copies des bons</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="322"/>
        <source>Auto Rinfresco Totali</source>
        <translation>Actualisation automatique des totaux</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="327"/>
        <source>Avviso limite Percentuale raggiunta</source>
        <translation>Avertissement de limite de pourcentage atteinte</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="338"/>
        <source>Limite Perc. Q%1</source>
        <translation>Limite pourc. Q%1</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="346"/>
        <source>Directory esp-AS400</source>
        <translation>Dossier exp. AS400</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="350"/>
        <source>Sfoglia..</source>
        <translation>Parcourir..</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="356"/>
        <source>Salva</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>TPeriodoStampa</name>
    <message>
        <location filename="../reports/reports.cpp" line="38"/>
        <source>Periodo</source>
        <translation>Période</translation>
    </message>
    <message>
        <location filename="../reports/reports.cpp" line="49"/>
        <source>Dal</source>
        <translation>Du</translation>
    </message>
    <message>
        <location filename="../reports/reports.cpp" line="50"/>
        <source>Al</source>
        <translation>Au</translation>
    </message>
</context>
<context>
    <name>TProduttori</name>
    <message>
        <location filename="../lots/producers.cpp" line="44"/>
        <source>Dato Produttore</source>
        <translation>Données du producteur</translation>
    </message>
    <message>
        <location filename="../lots/producers.cpp" line="54"/>
        <source>codice produttore</source>
        <translation>code producteur</translation>
    </message>
    <message>
        <location filename="../lots/producers.cpp" line="40"/>
        <location filename="../lots/producers.cpp" line="55"/>
        <source>descrizione produttore</source>
        <translation>description du producteur</translation>
    </message>
</context>
<context>
    <name>TRicercaBolle</name>
    <message>
        <location filename="../lots/tricercabolle.cpp" line="20"/>
        <source>Ricerca Bolle</source>
        <translation>Recherche de bons</translation>
    </message>
    <message>
        <location filename="../lots/tricercabolle.cpp" line="22"/>
        <source>Cerca le bolle</source>
        <translation>Rechercher des bons</translation>
    </message>
    <message>
        <location filename="../lots/tricercabolle.cpp" line="24"/>
        <source>Dal</source>
        <translation>Du</translation>
    </message>
    <message>
        <location filename="../lots/tricercabolle.cpp" line="41"/>
        <source>al</source>
        <translation>au</translation>
    </message>
    <message>
        <location filename="../lots/tricercabolle.cpp" line="47"/>
        <source>Cambia</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location filename="../lots/tricercabolle.cpp" line="55"/>
        <source>Produttore</source>
        <translation>Producteur</translation>
    </message>
    <message>
        <location filename="../lots/tricercabolle.cpp" line="66"/>
        <source>Bolla N.</source>
        <translation>Bon n°</translation>
    </message>
    <message>
        <location filename="../lots/tricercabolle.cpp" line="68"/>
        <source>Programma</source>
        <translation>Programme</translation>
    </message>
    <message>
        <location filename="../lots/tricercabolle.cpp" line="70"/>
        <source>Cerca</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location filename="../lots/tricercabolle.cpp" line="78"/>
        <source>Numero  Bolle</source>
        <translation>Nombre de bons</translation>
    </message>
    <message>
        <location filename="../lots/tricercabolle.cpp" line="101"/>
        <source>Esporta per AS400</source>
        <translation>Exporter pour AS400</translation>
    </message>
    <message>
        <location filename="../lots/tricercabolle.cpp" line="103"/>
        <source>Stampa</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location filename="../lots/tricercabolle.cpp" line="104"/>
        <source>Apri</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location filename="../lots/tricercabolle.cpp" line="142"/>
        <source>(tutti)</source>
        <translation>(tous)</translation>
    </message>
</context>
<context>
    <name>TTestCelle</name>
    <message>
        <location filename="../service/machinetests.cpp" line="38"/>
        <source>Test Celle</source>
        <translation>Test des cellules</translation>
    </message>
</context>
<context>
    <name>TTestEncoder</name>
    <message>
        <location filename="../service/machinetests.cpp" line="66"/>
        <source>Test Encoder</source>
        <translation>Test du codeur</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="70"/>
        <source>N. Giro</source>
        <translation>N° tour</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="72"/>
        <source>Valore</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="74"/>
        <source>Ultimo Errore</source>
        <translation>Dernière erreur</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="74"/>
        <source>Penultimo Errore</source>
        <translation>Avant-dernière erreur</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="74"/>
        <source>Terzultimo Errore</source>
        <translation>Antépénultième erreur</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="75"/>
        <source>Quartultimo Errore</source>
        <translation>Quatrième avant-dernière erreur</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="75"/>
        <source>Quintultimo Errore</source>
        <translation>Cinquième avant-dernière erreur</translation>
    </message>
</context>
<context>
    <name>TTestMagneti</name>
    <message>
        <location filename="../service/machinetests.cpp" line="85"/>
        <source>Test Magneti</source>
        <translation>Test des aimants</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="91"/>
        <source>Uscita N.</source>
        <translation>Sortie n°</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="98"/>
        <source>Inizio</source>
        <extracomment>button: starts the test of the chosen exit (a verb)</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="108"/>
        <source>Test Dinamico</source>
        <translation>Test dynamique</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="109"/>
        <source>Test Statico</source>
        <translation>Test statique</translation>
    </message>
</context>
<context>
    <name>TTestMem</name>
    <message>
        <location filename="../service/machinetests.cpp" line="49"/>
        <source>TEST NETTO MEMORIZZATO</source>
        <translation>TEST DU NET MÉMORISÉ</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="51"/>
        <source>N. TAZZA</source>
        <translation>N° GODET</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="51"/>
        <source>TARA</source>
        <translation>TARE</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="51"/>
        <source>NETTO</source>
        <translation>NET</translation>
    </message>
</context>
<context>
    <name>TTestOscilloscopio</name>
    <message>
        <location filename="../service/oscilloscope.cpp" line="50"/>
        <source>Funzione Oscilloscopio</source>
        <translation>Fonction oscilloscope</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="56"/>
        <source>Linea in esame</source>
        <translation>Ligne examinée</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="62"/>
        <source>Tazza</source>
        <translation>Godet</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="65"/>
        <source>minimo</source>
        <translation>minimum</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="68"/>
        <source>massimo</source>
        <translation>maximum</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="71"/>
        <source>Soglia lnnesco</source>
        <translation>Seuil de déclenchement</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="79"/>
        <source>Finestre di lettura</source>
        <translation>Fenêtres de lecture</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="82"/>
        <source>Inizio</source>
        <extracomment>column heading: the sample where the reading window starts</extracomment>
        <translation>Début</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="84"/>
        <source>Fine</source>
        <extracomment>column heading: the sample where the reading window ends</extracomment>
        <translation>Fin</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="86"/>
        <source>L %1</source>
        <translation>L %1</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="96"/>
        <source>Regolazione Fase</source>
        <translation>Réglage de phase</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="98"/>
        <source>Fase Zero</source>
        <translation>Phase zéro</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="103"/>
        <source>Aggiorna</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="107"/>
        <source>Salva su File</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="111"/>
        <source>Copertura</source>
        <translation>Couverture</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="121"/>
        <source>Cattura</source>
        <translation>Capturer</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="122"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="123"/>
        <source>Globale</source>
        <translation>Global</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="135"/>
        <source>finestra di lettura</source>
        <translation>fenêtre de lecture</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="138"/>
        <source>fuori finestra</source>
        <translation>hors fenêtre</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="148"/>
        <location filename="../service/oscilloscope.cpp" line="204"/>
        <source>campione</source>
        <translation>échantillon</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="153"/>
        <location filename="../service/oscilloscope.cpp" line="205"/>
        <source>peso (g)</source>
        <translation>poids (g)</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="186"/>
        <location filename="../service/oscilloscope.cpp" line="191"/>
        <source>cattura</source>
        <translation>capturer</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="191"/>
        <source>Ferma</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location filename="../service/oscilloscope.cpp" line="195"/>
        <source>Tracce senza tazza valida: %1</source>
        <translation>Traces sans godet valide : %1</translation>
    </message>
</context>
<context>
    <name>TTestTazzeVuote</name>
    <message>
        <location filename="../service/machinetests.cpp" line="114"/>
        <source>Test Tazze Vuote</source>
        <translation>Test des godets vides</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="117"/>
        <source>Numero Tazza</source>
        <translation>Numéro du godet</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="118"/>
        <source>Valore</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="120"/>
        <source>L %1</source>
        <translation>L %1</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="128"/>
        <source>Limite +/-</source>
        <translation>Limite +/-</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="138"/>
        <source>Inizio</source>
        <extracomment>button: starts the empty-cup test (a verb)</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="144"/>
        <source>Questa fuzione serve a localizzare Tazze / Carrelli difettosi.
Le tazze che a vuoto si discostano oltre il limite impostato sia in 
positivo che in negativo saranno attivate sull&apos;uscita 1</source>
        <translation>Cette fonction sert à localiser les godets / chariots défectueux.
Les godets qui, à vide, s&apos;écartent de la limite réglée, en 
positif comme en négatif, seront activés sur la sortie 1</translation>
    </message>
</context>
<context>
    <name>Texpfiltdata</name>
    <message>
        <location filename="../export/texpfiltdata.cpp" line="13"/>
        <source>Esporta Bolle con filtro per DATA</source>
        <translation>Exporter les bons filtrés par DATE</translation>
    </message>
    <message>
        <location filename="../export/texpfiltdata.cpp" line="25"/>
        <source>Data inizio</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <location filename="../export/texpfiltdata.cpp" line="26"/>
        <source>Data Fine</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <location filename="../export/texpfiltdata.cpp" line="27"/>
        <source>ESPORTA</source>
        <translation>EXPORTER</translation>
    </message>
</context>
<context>
    <name>Tpasswd</name>
    <message>
        <location filename="../setup/installation.cpp" line="264"/>
        <source>Password Accesso Servizio</source>
        <translation>Mot de passe d&apos;accès au service</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="266"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location filename="../setup/installation.cpp" line="271"/>
        <source>Entra</source>
        <translation>Entrer</translation>
    </message>
</context>
<context>
    <name>TrasfView</name>
    <message>
        <location filename="../service/machinetests.cpp" line="160"/>
        <source>Trasferimento dati</source>
        <translation>Transfert de données</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="163"/>
        <source>Trasferimento dati in corso...</source>
        <translation>Transfert de données en cours...</translation>
    </message>
</context>
<context>
    <name>Ttabtara</name>
    <message>
        <location filename="../service/machinetests.cpp" line="174"/>
        <source>TABELLA TARA</source>
        <translation>TABLE DES TARES</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="180"/>
        <source>Tazza</source>
        <translation>Godet</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="180"/>
        <source>L 1</source>
        <translation>L 1</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="180"/>
        <source>L 2</source>
        <translation>L 2</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="180"/>
        <source>L 3</source>
        <translation>L 3</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="180"/>
        <source>L 4</source>
        <translation>L 4</translation>
    </message>
    <message>
        <location filename="../service/machinetests.cpp" line="186"/>
        <source>Rinfresca</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../export/updatecheck.cpp" line="67"/>
        <source>Nessuna sorgente di aggiornamento impostata: la stazione resta aperta</source>
        <translation>Aucune source de mise à jour définie : la station reste ouverte</translation>
    </message>
    <message>
        <location filename="../export/updatecheck.cpp" line="69"/>
        <source>La sorgente di aggiornamento %1 non si trova (chiavetta non inserita?): la stazione resta aperta</source>
        <translation>La source de mise à jour %1 est introuvable (clé USB non branchée ?) : la station reste ouverte</translation>
    </message>
    <message>
        <location filename="../export/updatecheck.cpp" line="72"/>
        <source>Nessuna versione più recente della %1: la stazione resta aperta</source>
        <translation>Aucune version plus récente que la %1 : la station reste ouverte</translation>
    </message>
    <message>
        <location filename="../export/updatecheck.cpp" line="74"/>
        <source>Gli aggiornamenti trovati non sono integri e sono stati rifiutati: la stazione resta aperta
%1</source>
        <translation>Les mises à jour trouvées ne sont pas intègres et ont été refusées : la station reste ouverte
%1</translation>
    </message>
    <message>
        <location filename="../export/updatecheck.cpp" line="77"/>
        <source>La versione installata non si legge: nessun aggiornamento
%1</source>
        <translation>La version installée est illisible : aucune mise à jour
%1</translation>
    </message>
    <message>
        <location filename="../export/updatecheck.cpp" line="79"/>
        <source>La stazione è installata dal gestore dei pacchetti del sistema: aggiornarla con il gestore dei pacchetti</source>
        <translation>La station est installée par le gestionnaire de paquets du système : mettez-la à jour avec le gestionnaire de paquets</translation>
    </message>
    <message>
        <location filename="../export/updatecheck.cpp" line="82"/>
        <source>Il controllo degli aggiornamenti non è riuscito (%1): la stazione resta aperta</source>
        <translation>La recherche de mises à jour a échoué (%1) : la station reste ouverte</translation>
    </message>
    <message>
        <location filename="../export/updatecheck.cpp" line="108"/>
        <source>Aggiornamento installato: versione %1 (prima %2)</source>
        <translation>Mise à jour installée : version %1 (auparavant %2)</translation>
    </message>
    <message>
        <location filename="../export/updatecheck.cpp" line="110"/>
        <source>Aggiornamento non installato: la stazione non si era chiusa</source>
        <translation>Mise à jour non installée : la station ne s&apos;était pas fermée</translation>
    </message>
    <message>
        <location filename="../export/updatecheck.cpp" line="111"/>
        <source>Aggiornamento non installato: %1</source>
        <translation>Mise à jour non installée : %1</translation>
    </message>
</context>
<context>
    <name>cSelvik</name>
    <message>
        <source>La stazione si chiude: scambio con la centralina interrotto</source>
        <translation>La station se ferme : échange avec la centrale interrompu</translation>
    </message>
    <message>
        <source>La risposta della centralina a %1 non ha il formato atteso</source>
        <translation>La réponse de la centrale à %1 n'a pas le format attendu</translation>
    </message>
    <message>
        <source>Nessun test %1 in corso</source>
        <translation>Aucun test %1 en cours</translation>
    </message>
    <message>
        <source>Un test di servizio occupa la linea: %1 non inviato</source>
        <translation>Un test de service occupe la ligne : %1 non envoyé</translation>
    </message>
    <message>
        <source>Nessuna risposta dalla centralina</source>
        <translation>Aucune réponse de la centrale</translation>
    </message>
    <message>
        <source>Un test di servizio occupa la linea: prima va fermato</source>
        <translation>Un test de service occupe la ligne : il faut d'abord l'arrêter</translation>
    </message>
    <message>
        <source>La linea verso la centralina (COM%1) è chiusa</source>
        <translation>La ligne vers la centrale (COM%1) est fermée</translation>
    </message>
    <message>
        <source>La centralina non ha ripetuto %1 (%2 tentativi)</source>
        <translation>La centrale n'a pas répété %1 (%2 tentatives)</translation>
    </message>
    <message>
        <source>arrivato solo %1</source>
        <translation>seulement %1 est arrivé</translation>
    </message>
    <message>
        <location filename="../link/cSelvik.cpp" line="341"/>
        <source>Il comando R non ha ricevuto una risposta corretta</source>
        <translation>La commande R n&apos;a pas reçu de réponse correcte</translation>
    </message>
    <message>
        <location filename="../link/cSelvik.cpp" line="464"/>
        <source>0 - Accesa    </source>
        <translation>0 - Allumée</translation>
    </message>
    <message>
        <location filename="../link/cSelvik.cpp" line="464"/>
        <source>1 - Stand By</source>
        <translation>1 - En attente</translation>
    </message>
    <message>
        <location filename="../link/cSelvik.cpp" line="465"/>
        <source>2 - Attesa Encoder</source>
        <translation>2 - Attente codeur</translation>
    </message>
    <message>
        <location filename="../link/cSelvik.cpp" line="465"/>
        <source>3 - Tara iniziale</source>
        <translation>3 - Tare initiale</translation>
    </message>
    <message>
        <location filename="../link/cSelvik.cpp" line="466"/>
        <source>4 - Lavorazione</source>
        <translation>4 - En travail</translation>
    </message>
    <message>
        <location filename="../link/cSelvik.cpp" line="466"/>
        <source>5 - Fine partita</source>
        <translation>5 - Fin de lot</translation>
    </message>
</context>
<context>
    <name>inifile</name>
    <message>
        <location filename="../config/inifile.cpp" line="44"/>
        <source>Impossibile leggere %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <location filename="../config/inifile.cpp" line="78"/>
        <location filename="../config/inifile.cpp" line="82"/>
        <source>Impossibile scrivere %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>printboll</name>
    <message>
        <location filename="../reports/printboll.cpp" line="79"/>
        <source>Ripartizione qualità</source>
        <translation>Répartition par qualité</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="46"/>
        <source>DISTRIBUZIONE CALIBRI</source>
        <translation>RÉPARTITION DES CALIBRES</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="19"/>
        <source>QUALITA %1</source>
        <translation>QUALITÉ %1</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="22"/>
        <source>calibro</source>
        <translation>calibre</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="23"/>
        <source>peso</source>
        <translation>poids</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="24"/>
        <location filename="../reports/printboll.cpp" line="122"/>
        <source>Totali</source>
        <translation>Totaux</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="25"/>
        <location filename="../reports/printboll.cpp" line="123"/>
        <source>Perc.</source>
        <translation>Pourc.</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="74"/>
        <source>Bolla in corso</source>
        <translation>Bon en cours</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="74"/>
        <source>Bolla %1</source>
        <translation>Bon %1</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="81"/>
        <source>STAMPA BOLLA</source>
        <translation>IMPRESSION DU BON</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="82"/>
        <source>Data :</source>
        <translation>Date :</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="87"/>
        <source>Totali Temporanei</source>
        <translation>Totaux provisoires</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="89"/>
        <source>Numero Bolla:</source>
        <translation>Numéro du bon :</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="91"/>
        <source>Numero Registrazione :</source>
        <translation>Numéro d&apos;enregistrement :</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="106"/>
        <source>Codice Programma :</source>
        <translation>Code programme :</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="106"/>
        <source>Descrizione programma</source>
        <translation>Description du programme</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="107"/>
        <source>Codice Produttore :</source>
        <translation>Code producteur :</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="107"/>
        <source>Descrizione produttore</source>
        <translation>Description du producteur</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="127"/>
        <source>Totale Q%1</source>
        <translation>Total Q%1</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="140"/>
        <source>Totale Generale</source>
        <translation>Total général</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="144"/>
        <source>Totale Partita</source>
        <translation>Total du lot</translation>
    </message>
    <message>
        <location filename="../reports/printboll.cpp" line="148"/>
        <source>Note:</source>
        <translation>Notes :</translation>
    </message>
</context>
<context>
    <name>printprog</name>
    <message>
        <location filename="../reports/printprog.cpp" line="197"/>
        <source>Quantità e qualità per bolla</source>
        <translation>Quantité et qualité par bon</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="20"/>
        <source>Data :</source>
        <translation>Date :</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="40"/>
        <source>Programma %1</source>
        <translation>Programme %1</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="42"/>
        <source>STAMPA PROGRAMMA</source>
        <translation>IMPRESSION DU PROGRAMME</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="43"/>
        <source>Programma :</source>
        <translation>Programme :</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="46"/>
        <source>Descrizione:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="56"/>
        <source>Qualita %1</source>
        <translation>Qualité %1</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="58"/>
        <source>calibro</source>
        <translation>calibre</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="59"/>
        <source>Pesi</source>
        <translation>Poids</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="79"/>
        <source>Installazione</source>
        <translation>Installation</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="81"/>
        <source>STAMPA INSTALLAZIONE</source>
        <translation>IMPRESSION DE L&apos;INSTALLATION</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="86"/>
        <source>Numero Linee =</source>
        <translation>Nombre de lignes =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="86"/>
        <source>Numero Tazze =</source>
        <translation>Nombre de godets =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="87"/>
        <source>Ritardo Tara =</source>
        <translation>Retard tare =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="87"/>
        <source>Tipo Tara =</source>
        <translation>Type de tare =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="88"/>
        <source>Direzione encoder =</source>
        <translation>Sens du codeur =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="88"/>
        <source>Zero Encoder =</source>
        <translation>Zéro codeur =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="91"/>
        <source>Fine Campione</source>
        <translation>Fin d&apos;échantillon</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="92"/>
        <source>Distanza FC =</source>
        <translation>Distance FE =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="93"/>
        <source>Durata FC =</source>
        <translation>Durée FE =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="100"/>
        <source>punto iniz. peso L%1 =</source>
        <translation>point début pesée L%1 =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="101"/>
        <source>punto Fine peso L%1 =</source>
        <translation>point fin pesée L%1 =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="102"/>
        <source>Kappa  L%1 =</source>
        <translation>Kappa  L%1 =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="103"/>
        <source>Qualità  L%1 =</source>
        <translation>Qualité  L%1 =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="108"/>
        <source>Seriale Centralina =</source>
        <translation>Série centrale =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="109"/>
        <source>Seriale  Barcode   =</source>
        <translation>Série  code-barres =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="110"/>
        <source>Seriale  Scarti       =</source>
        <translation>Série  rebuts       =</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="125"/>
        <source>Produttore %1</source>
        <translation>Producteur %1</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="133"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="134"/>
        <source>Bolla</source>
        <translation>Bon</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="135"/>
        <source>Prog.</source>
        <translation>Prog.</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="136"/>
        <source>Qualita %1 (%2 / %)</source>
        <translation>Qualité %1 (%2 / %)</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="137"/>
        <source>Totale %1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="152"/>
        <source>TOTALE</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="161"/>
        <source>RIEPILOGO BOLLE PRODUTTORE</source>
        <translation>RÉCAPITULATIF DES BONS DU PRODUCTEUR</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="162"/>
        <source>Produttore: %1  %2</source>
        <translation>Producteur : %1  %2</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="163"/>
        <source>dal %1 al %2</source>
        <translation>du %1 au %2</translation>
    </message>
    <message>
        <location filename="../reports/printprog.cpp" line="174"/>
        <source>Pagina %1</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>sidefile</name>
    <message>
        <location filename="../base/sidefile.cpp" line="11"/>
        <location filename="../base/sidefile.cpp" line="15"/>
        <source>Impossibile scrivere il file %1: %2</source>
        <translation>Impossible d&apos;écrire le fichier %1 : %2</translation>
    </message>
</context>
<context>
    <name>text</name>
    <message>
        <location filename="../base/text.cpp" line="96"/>
        <source>Il carattere &apos;%1&apos; non può essere scritto in %2: usare solo lettere, cifre e segni dell&apos;alfabeto latino</source>
        <translation>Le caractère « %1 » ne peut pas être écrit dans %2 : utilisez uniquement des lettres, chiffres et signes de l&apos;alphabet latin</translation>
    </message>
    <message>
        <location filename="../base/text.cpp" line="127"/>
        <source>Il carattere %1 del campo &quot;%2&quot; non può essere scritto nei file della stazione: usare solo lettere, cifre e segni dell&apos;alfabeto latino</source>
        <translation>Le caractère %1 du champ « %2 » ne peut pas être écrit dans les fichiers de la station : utilisez uniquement des lettres, chiffres et signes de l&apos;alphabet latin</translation>
    </message>
</context>
<context>
    <name>portrights</name>
    <message>
        <source>%1: il dispositivo %2 esiste ma l&apos;utente %3 non ha il permesso di aprirlo, e nessun gruppo lo apre. L&apos;amministratore del computer deve dare all&apos;utente il permesso di leggere e scrivere %2.</source>
        <translation>%1 : le périphérique %2 existe mais l&apos;utilisateur %3 n&apos;a pas le droit de l&apos;ouvrir, et aucun groupe ne l&apos;ouvre. L&apos;administrateur de l&apos;ordinateur doit donner à l&apos;utilisateur le droit de lire et d&apos;écrire %2.</translation>
    </message>
    <message>
        <source>%1: il dispositivo %2 esiste ma l&apos;utente %3 non ha il permesso di aprirlo. Aggiungere l&apos;utente al gruppo %4 (&quot;sudo usermod -aG %4 %3&quot;), poi uscire dalla sessione e rientrare.</source>
        <translation>%1 : le périphérique %2 existe mais l&apos;utilisateur %3 n&apos;a pas le droit de l&apos;ouvrir. Ajouter l&apos;utilisateur au groupe %4 (&quot;sudo usermod -aG %4 %3&quot;), puis fermer la session et la rouvrir.</translation>
    </message>
</context>
<context>
    <name>PrintServerClient</name>
    <message>
        <source>il server di stampa 127.0.0.1:%1 non ha preso il comando</source>
        <translation>le serveur d&apos;impression 127.0.0.1:%1 n&apos;a pas reçu la commande</translation>
    </message>
</context>
</TS>
