<h2>Live Game: home roster</h2>
<p>The home club's roster.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
