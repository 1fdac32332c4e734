<h2>Backup dialog</h2>
<p>Keep a copy of the world.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
