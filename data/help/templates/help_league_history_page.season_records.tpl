<h2>League History: season records</h2>
<p>The records of this season.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
