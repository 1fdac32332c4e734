<h2>Player Page</h2>
<p>The player page shows one player: his profile, contract, scouting report, ratings, statistics of every kind, his history and the news about him.</p>
<p>Right-click a player's name anywhere in the program to open his action menu.</p>
<div><a href="help_index.html">Help index</a></div>
