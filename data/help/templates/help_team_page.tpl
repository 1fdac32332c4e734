<h2>Team Page</h2>
<p>The team page shows one club: its home, roster, lineups, depth charts, pitching staff, strategy, finances, staff, schedule, statistics and reports, one tab each.</p>
<p>Tabs that change the club (lineups, depth charts, strategy, roster moves) are open only for the club you manage or, with the commissioner's rights, for any club.</p>
<div><a href="help_index.html">Help index</a></div>
