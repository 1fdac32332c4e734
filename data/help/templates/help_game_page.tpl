<h2>Live Game</h2>
<p>A game played pitch by pitch: the board, the broadcast, box scores and the game log, the rosters and the options of the game screen.</p>
<p>The views named VIZ (VIZ Broadcast, VIZ Webcast, VIZ Widgets) are the game as the world's news and broadcast service, VIZ, shows it.</p>
<div><a href="help_index.html">Help index</a></div>
