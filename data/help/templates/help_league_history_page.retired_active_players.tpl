<h2>League History: retired active players</h2>
<p>Players who retired this season.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
