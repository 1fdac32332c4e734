<h2>Replay</h2>
<p>Watch a game played before again, pitch by pitch.</p>
<div><a href="help_index.html">Help index</a></div>
