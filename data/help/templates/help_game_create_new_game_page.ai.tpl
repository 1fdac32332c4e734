<h2>New Game: ai</h2>
<p>How the computer general managers will run their clubs.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
