<h2>League History: retired active players</h2>
<p>Players who retired this season.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
