<h2>Game Setup: options ai</h2>
<p>How the computer general managers of the world trade, sign and build their clubs.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
