<h2>Credits: thanks</h2>
<p>The people and the projects the program thanks for their work.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
