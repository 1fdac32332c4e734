<h2>League History: season records</h2>
<p>The records of this season.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
