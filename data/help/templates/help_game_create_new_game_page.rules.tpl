<h2>New Game: rules</h2>
<p>The rules of each league.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
