<h2>Live Game</h2>
<p>A game played pitch by pitch: the board, the broadcast, box scores and the game log, the rosters and the options of the game screen.</p>
<div><a href="help_index.html">Help index</a></div>
