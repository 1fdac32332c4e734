<h2>New Game: online</h2>
<p>Make the new world an online league.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
